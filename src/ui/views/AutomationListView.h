#pragma once

#include "ui/models/AbstractRowModel.h"
#include "ui/navigation/View.h"

/// What the wizards tab and the scenes tab have in common: they wait for their list, tell in the strip
/// what has come, and stand empty from a deletion until the next list. An empty list shows as `empty`.
class AutomationListView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AbstractRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool empty MEMBER m_empty NOTIFY emptyChanged)

public:
    virtual AbstractRowModel *rows() = 0;

signals:
    void emptyChanged();

protected:
    /// `reads` are the names of the requests that read the list.
    AutomationListView(const QString &title, const QString &cacheKey, const QStringList &reads);

    /// Fills the rows from the list received last. That also comes back when the next one doesn't.
    virtual void showLastList() = 0;

    /// Follows the call that asks for the list. `applyCached` is empty if the cache gave none.
    void awaitList(Timer::Callback applyCached = {});
    /// Follows the removal of a row's record, whose editor may be open beside the list.
    void awaitListAfterRemoval();
    /// Ends the wait and shows the list just received.
    void listArrived();

private:
    void beginListWait(const QString &text);
    QString m_cacheKey;
    QStringList m_reads;
    bool m_empty = false;
    bool m_servedFromCache = false;
    Timer m_pendingFill;
};

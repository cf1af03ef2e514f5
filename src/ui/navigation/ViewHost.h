#pragma once

#include "platform/Timer.h"
#include "ui/components/Naming.h"
#include "ui/navigation/Navigator.h"

#include <QPointer>
#include <QQuickItem>

/// Shows the skin of a navigator's active view. A view that comes back gets its place again: its list
/// scrolled as it was, and the focus on the row or control that led away from it.
///
/// The focus that a view takes along when it goes lands where the user can go on from: on what opened the
/// view from outside the pane, when the view leaves and nothing beneath has a place of its own, or, when
/// the keyboard opened a view over it, on the new view's first control.
///
/// A view that comes takes no press of the pointer until it has stood in place for a moment, as long as a
/// page takes to slide in: the rest of a fast double or triple tap that opened it, aimed at what was on
/// screen before, goes nowhere.
class ViewHost : public QQuickItem, public NameOwner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)

public:
    /// How long a view that comes takes no press.
    static constexpr Milliseconds SETTLING = 300ms;

    explicit ViewHost(QQuickItem *parent = nullptr);
    ~ViewHost() override;

    Navigator *navigator() const { return m_navigator; }
    void setNavigator(Navigator *navigator);
    bool isSettling() const { return m_settling.isActive(); }
    /// Takes presses from now on, as once the view has stood in place.
    void standInPlace();

    QString ownerName() const override { return m_shown ? m_shown->ownerName() : QString(); }

signals:
    void navigatorChanged();

protected:
    void componentComplete() override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void geometryChange(const QRectF &now, const QRectF &before) override;

private slots:
    /// Leaves the shown view's place with its navigator, for its next skin.
    void keepPlace();
    /// Again each time the list's rows change, until the row is there, and when a view inside shows.
    void restorePlace();
    /// Leaves the list to itself again, within its bounds.
    void releasePlace();
    void forgetPlace();

private:
    void showActiveView();
    /// A host within the skin has no view yet, so the list may still come.
    bool awaitsView() const;
    /// Keeps the row `offset` below the top of the list while the rows settle.
    void holdPlace(QQuickItem *list, QQuickItem *row, qreal offset);
    /// For a view that shows without a place of its own, after one that left with the focus.
    void landFocus();

    /// A view that went with the focus in its skin.
    struct Departure
    {
        qsizetype depth = 0;
        QPointer<QQuickItem> opener;
    };

    QPointer<Navigator> m_navigator;
    QPointer<QQuickItem> m_skin;
    QPointer<const View> m_shown;
    qsizetype m_shownDepth = 0;
    QPointer<QQuickItem> m_opener; ///< That of the view shown.
    std::optional<Departure> m_departure;
    QVariantMap m_place;
    QPointer<QQuickItem> m_awaitedList;
    QPointer<QQuickItem> m_heldList;
    QList<QMetaObject::Connection> m_placeHolds;
    Timer m_settling;
};

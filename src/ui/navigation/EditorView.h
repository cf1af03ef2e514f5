#pragma once

#include "ui/navigation/View.h"

struct CommunicationStateChange;

/// A view that asks before unsaved changes are left behind. An editor of a record keeps it in a
/// `WorkingCopy` and answers `isChanged` from that.
///
/// The editor stays open while the app finds the gateway again, and its strip tells how that goes.
class EditorView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

public:
    /// `question` is the text of the Yes/No/Cancel popup that Back shows.
    EditorView(const QString &title, const QString &question, const QString &questionTitle = "Save");

    /// The user has changed the form since it was shown. What the editor fills in by itself, as the
    /// name of a new record or the first device that it offers, is no change: Back leaves such a form
    /// without asking, although Save stores the new record.
    virtual bool isChanged() const = 0;

    /// The save button, and Yes to the question. It checks, stores and, if all went well, leaves.
    Q_INVOKABLE virtual void save() = 0;

    bool holdsChanges() const override { return !m_answering && isChanged(); }

protected:
    void depart() override;

    /// Back without changes, and No to the question.
    virtual void discard() { close(); }
    /// Yes to the question: the save, for an editor whose save button asks a question of its own first.
    virtual void saveWhenLeaving() { save(); }

private:
    void onLinkChange(const CommunicationStateChange &change);

    /// Runs an answer to the question, during which the view's own navigation asks nothing again.
    void answer(void (EditorView::*handler)());

    QString m_question;
    QString m_questionTitle;
    bool m_answering = false;
    bool m_tellsLink = false;
};

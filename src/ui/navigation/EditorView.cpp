#include "ui/navigation/EditorView.h"

#include "ui/components/popups/MessagePopup.h"

EditorView::EditorView(const QString &title, const QString &question, const QString &questionTitle)
    : View(title)
    , m_question(question)
    , m_questionTitle(questionTitle)
{}

void EditorView::back()
{
    if (!isChanged()) {
        discard();
        return;
    }
    const auto yes = [this] {
        MessagePopup::close();
        save();
    };
    MessagePopup::show(m_questionTitle, m_question, MessagePopup::YES_NO_CANCEL_TYPE, this,
                       {.onOK = yes, .onNo = [this] { discard(); }});
}

#include "ui/navigation/EditorView.h"

#include "ui/navigation/SaveQuestion.h"

EditorView::EditorView(const QString &title, const QString &question, const QString &questionTitle)
    : View(title)
    , m_question(question)
    , m_questionTitle(questionTitle)
{}

void EditorView::back()
{
    if (isChanged())
        askToSave(
            m_questionTitle, m_question, this, [this] { save(); }, [this] { discard(); });
    else
        discard();
}

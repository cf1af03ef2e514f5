#include "ui/navigation/EditorView.h"

#include "ui/navigation/SaveQuestion.h"

#include <QScopedValueRollback>

EditorView::EditorView(const QString &title, const QString &question, const QString &questionTitle)
    : View(title)
    , m_question(question)
    , m_questionTitle(questionTitle)
{}

void EditorView::back()
{
    leave({});
}

void EditorView::depart()
{
    if (!isChanged())
        return answer(&EditorView::discard);
    askToSave(
        m_questionTitle, m_question, this, [this] { answer(&EditorView::save); },
        [this] { answer(&EditorView::discard); }, [this] { stay(); });
}

void EditorView::answer(void (EditorView::*handler)())
{
    const QScopedValueRollback answering(m_answering, true);
    (this->*handler)();
}

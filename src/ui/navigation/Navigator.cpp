#include "ui/navigation/Navigator.h"

Navigator::Navigator(Role role)
    : m_role(role)
{}

Navigator::~Navigator()
{
    takeOffDisplay();
}

void Navigator::push(ViewFactory factory)
{
    if (!factory)
        return;
    m_stack.push_back({std::move(factory)});
    scheduleCommit();
}

void Navigator::replace(ViewFactory factory)
{
    if (!factory)
        return;
    dropDownTo(depth() - 1);
    push(std::move(factory));
}

void Navigator::pop()
{
    m_activeWasPopped |= isOnTop(m_active);
    dropDownTo(depth() - 1);
    if (m_stack.empty())
        push(m_restingView);
}

void Navigator::popToFirstView()
{
    dropDownTo(1);
}

void Navigator::reset(ViewFactory factory)
{
    m_restingView = std::move(factory);
    dropDownTo(0);
    push(m_restingView);
}

bool Navigator::isOnTop(const View *view) const
{
    return view && !m_stack.empty() && m_stack.back().view.get() == view;
}

void Navigator::commit()
{
    m_commitPending = false;
    if (isOnTop(m_active)) {
        m_dropped.clear();
        return;
    }

    m_returned = std::exchange(m_activeWasPopped, false) ? m_active->createReturnObject() : std::any();
    takeOffDisplay();
    std::exchange(m_dropped, {}).clear();
    for (Entry &entry : m_stack) {
        if (entry.view && !entry.view->m_kept)
            entry.view.reset();
    }
    showTop();
}

void Navigator::dropDownTo(qsizetype wanted)
{
    for (; depth() > std::max<qsizetype>(wanted, 0); m_stack.pop_back())
        m_dropped.push_back(std::move(m_stack.back().view));
    scheduleCommit();
}

void Navigator::scheduleCommit()
{
    if (!std::exchange(m_commitPending, true))
        QMetaObject::invokeMethod(this, &Navigator::commit, Qt::QueuedConnection);
}

void Navigator::takeOffDisplay()
{
    if (View *view = std::exchange(m_active, nullptr)) {
        emit activeViewChanged();
        view->leaving();
    }
}

void Navigator::showTop()
{
    if (m_stack.empty())
        return;

    const bool wasKept = m_stack.back().view != nullptr;
    if (!wasKept)
        m_stack.back().view = m_stack.back().factory();
    m_active = m_stack.back().view.get();
    m_active->m_navigator = this;
    if (wasKept)
        m_active->uncovered();
    else
        m_active->opened();
    emit activeViewChanged();
}

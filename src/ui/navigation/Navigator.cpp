/*
 * Keeps a stack of views and brings the display in line with it later, from the event loop. An
 * operation such as push is ignored when it repeats a gesture, may then have to wait for a view
 * with unsaved changes, and at last changes the stack and schedules a commit. The commit destroys
 * the dropped views and shows the top one. UserInput holds static state that the navigators share:
 * whether input is being handled, for which view, and what the current gesture has done.
 */
#include "ui/navigation/Navigator.h"

UserInput::UserInput(const View *view)
    : m_previous(s_addressee)
{
    // Scopes can nest, hence a count and not a flag; the destructor puts the outer scope's
    // addressee back.
    ++s_depth;
    s_addressee = view;
}

UserInput::~UserInput()
{
    --s_depth;
    s_addressee = m_previous;
}

UserInput::Gesture UserInput::s_gesture;

void UserInput::noteTap(QPointF at, qreal reach, Milliseconds interval)
{
    const Milliseconds now = Clock::elapsed();
    const QPointF moved = at - s_gesture.at;
    // Squares are compared, so no root is needed: with a reach of 10, a move by (6, 8) gives 36 +
    // 64 = 100 and still goes on the gesture.
    if (s_gesture.open && now - s_gesture.tappedAt <= interval
        && moved.x() * moved.x() + moved.y() * moved.y() <= reach * reach)
        ++s_gesture.tap;
    else
        s_gesture = {.open = true};
    // Distance and time are measured from the latest tap, not the first, so a gesture may drift
    // further than `reach` in all.
    s_gesture.at = at;
    s_gesture.tappedAt = now;
}

bool UserInput::repeatsGesture()
{
    // If tap 0 navigated, more navigation during tap 0 passes, as 0 < 0 is false; during tap 1, 0
    // < 1 holds and it is refused.
    return isActive() && s_gesture.open && s_gesture.navigated && *s_gesture.navigated < s_gesture.tap;
}

void UserInput::noteNavigation()
{
    if (isActive() && s_gesture.open && !s_gesture.navigated)
        s_gesture.navigated = s_gesture.tap;
}

void UserInput::noteToggle()
{
    if (isActive() && s_gesture.open && !s_gesture.toggled)
        s_gesture.toggled = s_gesture.tap;
}

bool UserInput::repeatsToggle()
{
    return isActive() && s_gesture.open && s_gesture.toggled && *s_gesture.toggled < s_gesture.tap;
}

Navigator::Navigator(Role role)
    : m_role(role)
{}

Navigator::~Navigator()
{
    // Runs while the stack still owns its views, so that the active one is told that it leaves
    // before it is destroyed.
    takeOffDisplay();
}

void Navigator::push(ViewFactory factory, Layer layer)
{
    if (!factory || UserInput::repeatsGesture())
        return;
    // Noted before the operation may have to wait, so that the next tap of the gesture cannot ask
    // for another.
    UserInput::noteNavigation();
    // With the full depth wanted no view is examined: a push waits only behind an operation that
    // waits already, which keeps their order.
    if (waitsForChanges(depth(), [this, factory, layer] { push(factory, layer); }))
        return;
    m_stack.push_back({.factory = std::move(factory), .within = recordOnTop(), .layer = layer});
    scheduleCommit();
}

QString Navigator::recordOnTop() const
{
    if (m_stack.empty())
        return {};
    const Entry &top = m_stack.back();
    // A view without a record passes on the one that it lies within, so part editors stacked over
    // record S all belong to S.
    return top.record.isEmpty() ? top.within : top.record;
}

void Navigator::replace(ViewFactory factory, Layer layer)
{
    if (!factory || UserInput::repeatsGesture())
        return;
    UserInput::noteNavigation();
    if (waitsForChanges(depth() - 1, [this, factory, layer] { replace(factory, layer); }))
        return;
    const bool keepChanges = !UserInput::isActive();
    // Done by the app, the replace ends here if the top view holds changes: the new view is not
    // pushed at all.
    if (keepChanges && !m_stack.empty() && holdsChanges(m_stack.back()))
        return;
    dropDownTo(depth() - 1, keepChanges);
    push(std::move(factory), layer);
}

void Navigator::pop()
{
    if (UserInput::repeatsGesture())
        return;
    UserInput::noteNavigation();
    // Of two pops in a row only the first finds the active view on top; `|=` keeps the second from
    // clearing the flag.
    m_activeWasPopped |= isOnTop(m_active);
    dropDownTo(depth() - 1, false);
    if (m_stack.empty())
        push(m_restingView, Layer::Resting);
}

void Navigator::popToFirstView(ViewFactory cover)
{
    if (UserInput::repeatsGesture())
        return;
    UserInput::noteNavigation();
    if (waitsForChanges(1, [this, cover] { popToFirstView(cover); }))
        return;
    dropDownTo(1, !UserInput::isActive());
    if (depth() <= 1)
        push(std::move(cover), Layer::Resting);
}

void Navigator::reset(ViewFactory factory)
{
    if (UserInput::repeatsGesture())
        return;
    UserInput::noteNavigation();
    // An empty factory neither asks nor keeps anything: views with changes are dropped with the
    // rest.
    if (factory && waitsForChanges(0, [this, factory] { reset(factory); }))
        return;
    m_restingView = std::move(factory);
    const bool byApp = !UserInput::isActive();
    dropDownTo(0, m_restingView && byApp);
    // What the user asked to follow a kept view's question was meant for the stack that is gone.
    for (Entry &kept : m_stack) {
        if (kept.view && byApp)
            kept.view->stay();
    }
    if (m_restingView)
        m_stack.insert(m_stack.begin(), {.factory = m_restingView, .layer = Layer::Resting});
    scheduleCommit();
}

std::vector<Navigator::Page> Navigator::take(Layer layer)
{
    // Must come while the views are still on the stack, as keepPlace finds the entry by its view.
    emit placesWanted();
    std::vector<Page> pages;
    std::vector<Entry> rest;
    for (Entry &entry : m_stack) {
        if (entry.layer != layer || holdsChanges(entry)) {
            rest.push_back(std::move(entry));
            continue;
        }
        pages.push_back({entry.factory, entry.record, entry.within, entry.place});
        m_dropped.push_back(std::move(entry.view));
    }
    m_stack = std::move(rest);
    scheduleCommit();
    return pages;
}

void Navigator::layBeneath(ViewFactory resting, std::vector<Page> pages, bool restingBeneath)
{
    // Called for the removal alone; the returned pages are not used. It has to precede the test
    // for an empty stack below.
    take(Layer::Resting);
    m_restingView = std::move(resting);
    std::vector<Entry> bottom;
    if (m_restingView && (restingBeneath || (m_stack.empty() && pages.empty())))
        bottom.push_back({.factory = m_restingView, .layer = Layer::Resting});
    for (Page &page : pages) {
        bottom.push_back({.factory = std::move(page.factory),
                          .record = std::move(page.record),
                          .within = std::move(page.within),
                          .place = std::move(page.place),
                          .layer = Layer::OverHome});
    }
    m_stack.insert(m_stack.begin(), std::make_move_iterator(bottom.begin()),
                   std::make_move_iterator(bottom.end()));
    scheduleCommit();
}

void Navigator::keepPlace(const View *view, const QVariantMap &place)
{
    if (Entry *entry = entryOf(view))
        entry->place = place;
}

QVariantMap Navigator::takePlace(const View *view)
{
    Entry *entry = entryOf(view);
    return entry ? std::exchange(entry->place, {}) : QVariantMap();
}

void Navigator::keepOpener(const View *view, QObject *opener)
{
    if (Entry *entry = entryOf(view))
        entry->opener = opener;
}

QObject *Navigator::openerOf(const View *view)
{
    const Entry *entry = entryOf(view);
    return entry ? entry->opener.get() : nullptr;
}

Navigator::Entry *Navigator::entryOf(const View *view)
{
    const auto found =
        std::ranges::find_if(m_stack, [view](const Entry &entry) { return entry.view.get() == view; });
    // Entries not built yet hold a null view, which a null argument would match; hence the test of
    // `view`.
    return view && found != m_stack.end() ? &*found : nullptr;
}

void Navigator::leaveChanges(const std::function<void()> &then)
{
    // Once a view has left, this runs again to find the next one with changes, until none is found
    // and `then` runs.
    if (!waitsForChanges(
            0, [this, then] { leaveChanges(then); }, false))
        then();
}

bool Navigator::isOnTop(const View *view) const
{
    return view && !m_stack.empty() && m_stack.back().view.get() == view;
}

void Navigator::commit()
{
    m_commitPending = false;
    // Nothing to show anew: a view pushed and popped again before the commit is never built.
    if (isOnTop(m_active)) {
        m_dropped.clear();
        return;
    }

    // The popped view now lives only in m_dropped, so its result must be fetched before that list
    // is cleared.
    m_returned = std::exchange(m_activeWasPopped, false) ? m_active->createReturnObject() : std::any();
    takeOffDisplay();
    std::exchange(m_dropped, {}).clear();
    // Other views are destroyed while covered, and built again by their factory when they return
    // to the top.
    for (Entry &entry : m_stack) {
        if (entry.view && !entry.view->m_kept && !holdsChanges(entry) && !entry.heldForQuestion)
            entry.view.reset();
    }
    showTop();
}

bool Navigator::waitsForChanges(qsizetype wanted, const std::function<void()> &operation, bool drops)
{
    if (m_waiting) {
        m_waiting->push_back(operation);
        return true;
    }
    if (!UserInput::isActive())
        return false;

    // From the top down, at depth 4 with 1 wanted, this looks at 3, 2 and 1. The lower bound of 0
    // keeps an empty stack from being indexed at -1.
    for (qsizetype index = depth() - 1; index >= std::max<qsizetype>(wanted, 0); --index) {
        View *view = m_stack[index].view.get();
        if (!holdsChanges(m_stack[index]) || view == UserInput::addressee())
            continue;
        // The question is the view's own, so the view comes to the top to ask it.
        if (drops) {
            dropDownTo(index + 1, false);
        } else {
            for (auto above = m_stack.begin() + index + 1; above != m_stack.end(); ++above)
                above->heldForQuestion = true;
            // With B asking in [A, B, C, D] this gives [A, C, D, B]; the mark on C and D spares
            // them in the commit.
            std::rotate(m_stack.begin() + index, m_stack.begin() + index + 1, m_stack.end());
            scheduleCommit();
        }
        m_waiting = std::make_shared<std::vector<std::function<void()>>>(1, operation);
        // Ends the waiting once the running handler is done, so that later input does not queue
        // behind this question. The callback below shares the list and keeps it alive.
        QMetaObject::invokeMethod(
            this, [this] { m_waiting.reset(); }, Qt::QueuedConnection);
        view->leave([waiting = m_waiting] {
            // The operations still count as the user's, addressed to no view, so the next view
            // with changes is asked too.
            const UserInput input(nullptr);
            for (const std::function<void()> &waitingOperation : *waiting)
                waitingOperation();
        });
        return true;
    }
    return false;
}

void Navigator::dropDownTo(qsizetype wanted, bool keepChanges)
{
    std::vector<Entry> kept;
    // A view kept for its changes keeps the one that it works for, which takes what it saves.
    QStringList needed;
    for (; depth() > std::max<qsizetype>(wanted, 0); m_stack.pop_back()) {
        Entry &top = m_stack.back();
        // With [H, S, P], where P is a changed part of S's record, dropping to 1 keeps P, which
        // names that record as needed, and so keeps S as well.
        if (keepChanges && (holdsChanges(top) || (!top.record.isEmpty() && needed.contains(top.record)))) {
            if (top.record.isEmpty())
                needed.append(top.within);
            kept.insert(kept.begin(), std::move(top));
            continue;
        }
        // Queued on the navigator, so it runs when the stack is whole again and does not depend on
        // the view living on.
        if (top.view && top.view->m_afterLeaving)
            QMetaObject::invokeMethod(this, std::exchange(top.view->m_afterLeaving, {}),
                                      Qt::QueuedConnection);
        m_dropped.push_back(std::move(top.view));
    }
    std::ranges::move(kept, std::back_inserter(m_stack));
    scheduleCommit();
}

bool Navigator::bringOlderViewOfRecordForward()
{
    const QString record = m_stack.back().record;
    if (record.isEmpty())
        return false;
    const auto older = std::find_if(m_stack.begin(), std::prev(m_stack.end()),
                                    [&](const Entry &entry) { return entry.record == record; });
    if (older == std::prev(m_stack.end()))
        return false;

    // The older view, and those opened within it that hold changes, in their order; the rest of those go.
    const qsizetype olderIndex = older - m_stack.begin();
    Entry newest = std::move(m_stack.back());
    m_stack.pop_back();
    std::vector<Entry> rest;
    std::vector<Entry> block;
    std::vector<std::unique_ptr<View>> gone;
    for (qsizetype index = 0; index < depth(); ++index) {
        Entry &entry = m_stack[index];
        // With [H, S, P, Q, S2], S2 being a new view of S's record and P and Q parts of it, a
        // changed P gives [H, S, P]. Without changes in S, P or Q the result is [H, S2].
        const bool isPart = index > olderIndex && entry.within == record && entry.record.isEmpty();
        if (index == olderIndex || (isPart && holdsChanges(entry)))
            block.push_back(std::move(entry));
        else if (isPart)
            gone.push_back(std::move(entry.view));
        else
            rest.push_back(std::move(entry));
    }
    m_stack = std::move(rest);

    // Decided before any view is moved out, as the test looks into the front entry's view. The
    // views in `gone` die on return, after the stack has been put together.
    const bool comesForward = holdsChanges(block.front()) || block.size() > 1;
    gone.push_back(std::move(comesForward ? newest.view : block.front().view));
    if (comesForward)
        std::ranges::move(block, std::back_inserter(m_stack));
    else
        m_stack.push_back(std::move(newest));
    return comesForward;
}

void Navigator::scheduleCommit()
{
    if (!std::exchange(m_commitPending, true))
        QMetaObject::invokeMethod(this, &Navigator::commit, Qt::QueuedConnection);
}

void Navigator::takeOffDisplay()
{
    if (View *view = std::exchange(m_active, nullptr)) {
        // Listeners find no active view already when the signal comes; only then is the view told.
        emit activeViewChanged();
        view->leaving();
    }
}

void Navigator::showTop()
{
    if (m_stack.empty())
        return;

    bool wasKept = m_stack.back().view != nullptr;
    // The top is looked up anew each time below, as bringing an older view forward can put another
    // entry there. That entry's view exists already and is uncovered, not opened.
    if (!wasKept) {
        m_stack.back().view = m_stack.back().factory();
        m_stack.back().view->m_builtAgain |= m_stack.back().shown;
        m_stack.back().record = m_stack.back().view->recordKey();
        wasKept = bringOlderViewOfRecordForward();
    }
    m_stack.back().heldForQuestion = false;
    m_stack.back().shown = true;
    m_active = m_stack.back().view.get();
    // Set before the view is told that it shows, and the signal follows last, so listeners meet a
    // view that has been opened or uncovered.
    m_active->m_navigator = this;
    if (wasKept)
        m_active->uncovered();
    else
        m_active->opened();
    emit activeViewChanged();
}

/*
 * Keeps the keyboard focus in view and gives it back when the item that had it disappears. A
 * FocusFollower scrolls the flickables around an item that Tab has reached inside the follower's
 * parent, and a KeyboardFocus attached to an item tells QML when to mark it. One FocusKeeper per
 * window records the focused item with its ancestors, and for a popup that the focus enters, what
 * had it before. When the focus falls to a place that handles no keys, a queued check searches
 * that record outwards, and FocusFollower::giveBack focuses and reveals what it finds.
 */
#include "ui/components/FocusFollower.h"

#include <QQuickWindow>

namespace {

constexpr double CLEARANCE = 40;

// A list or a grid: both place their rows by index.
bool isList(const QQuickItem *item)
{
    return item && item->inherits("QQuickItemView");
}

QQuickItem *contentOf(const QQuickItem *list)
{
    return list->property("contentItem").value<QQuickItem *>();
}

void scrollTo(QQuickItem &flickable, const QQuickItem &item)
{
    const auto number = [&](const char *name) { return flickable.property(name).toDouble(); };
    const QRectF place = item.mapRectToItem(&flickable, item.boundingRect());
    if (place.top() >= 0 && place.bottom() <= flickable.height())
        return;

    // Brings the lower edge into view, but not at the cost of the upper one. In a height of 400,
    // an item from 380 to 430 gives min(340, 70) = 70, and one from -30 to 20 gives min(-70, 0) =
    // -70. An item taller than the view shows its top.
    const double shift =
        std::min(place.top() - CLEARANCE, std::max(0.0, place.bottom() + CLEARANCE - flickable.height()));
    const double first = number("originY") - number("topMargin");
    // Content shorter than the view puts this before `first`, and std::clamp needs its bounds in
    // order, hence the max below.
    const double last =
        number("originY") + number("contentHeight") + number("bottomMargin") - flickable.height();
    flickable.setProperty("contentY", std::clamp(number("contentY") + shift, first, std::max(first, last)));
}

bool isPopup(const QQuickItem *item)
{
    return item->inherits("QQuickPopupItem");
}

} // namespace

KeyboardFocus::KeyboardFocus(QQuickItem *item)
    : QObject(item)
    , m_item(item)
{
    connect(item, &QQuickItem::activeFocusChanged, this, &KeyboardFocus::changed);
    connect(item, &QQuickItem::windowChanged, this, &KeyboardFocus::watch);
    watch(item->window());
}

bool KeyboardFocus::isShown() const
{
    return m_item->hasActiveFocus() && isKeyboardInUse();
}

bool KeyboardFocus::isKeyboardInUse() const
{
    return m_keeper && m_keeper->isKeyboardInUse();
}

int KeyboardFocus::startingEntry(QObject *menu) const
{
    if (!menu || !isKeyboardInUse())
        return -1;
    const int count = menu->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
        if (entry && entry->isVisible() && entry->isEnabled())
            return index;
    }
    return -1;
}

void KeyboardFocus::watch(QQuickWindow *window)
{
    // The item may have moved to another window, which has a keeper of its own.
    disconnect(m_keeperWatch);
    m_keeper = window ? &FocusKeeper::of(*window) : nullptr;
    if (m_keeper)
        m_keeperWatch = connect(m_keeper, &FocusKeeper::keyboardInUseChanged, this, &KeyboardFocus::changed);
    emit changed();
}

FocusFollower::FocusFollower(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        disconnect(m_focusWatch);
        if (window)
            m_focusWatch =
                connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusFollower::follow);
    });
}

KeyboardFocus *FocusFollower::qmlAttachedProperties(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    return item ? new KeyboardFocus(item) : nullptr;
}

void FocusFollower::reveal(QQuickItem *item)
{
    // Goes outwards, as scrolling an inner flickable moves the item within the outer ones.
    for (QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable"))
            scrollTo(*around, *item);
    }
}

void FocusFollower::giveBack(QQuickItem *item)
{
    if (item->window() && FocusKeeper::of(*item->window()).keepsForPopup(item))
        return;
    item->forceActiveFocus(Qt::OtherFocusReason);
    // `follow` answers to Tab alone, so this change of focus needs its own scroll.
    reveal(item);
}

bool FocusFollower::isKeyboardInUse(QQuickWindow *window)
{
    return window && FocusKeeper::of(*window).isKeyboardInUse();
}

void FocusFollower::follow()
{
    QQuickItem *focused = window() ? window()->activeFocusItem() : nullptr;
    if (!focused || !parentItem() || !parentItem()->isAncestorOf(focused))
        return;
    // What the pointer has just pressed must stay under it.
    const int reason = focused->property("focusReason").toInt();
    // An item without a focusReason property gives 0, which is Qt::MouseFocusReason, and so isn't
    // scrolled to.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        reveal(focused);
}

FocusKeeper &FocusKeeper::of(QQuickWindow &window)
{
    // The keeper is a direct child of its window, so later calls find the same one, and the window
    // deletes it.
    auto *keeper = window.findChild<FocusKeeper *>(QString(), Qt::FindDirectChildrenOnly);
    return keeper ? *keeper : *new FocusKeeper(window);
}

FocusKeeper::FocusKeeper(QQuickWindow &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focusMoved);
    focusMoved();
}

bool FocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::KeyPress)
            setKeyboardInUse(true);
        else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
            setKeyboardInUse(false);
    }
    return false;
}

void FocusKeeper::setKeyboardInUse(bool inUse)
{
    if (std::exchange(m_keyboardInUse, inUse) != inUse)
        emit keyboardInUseChanged();
}

// When the item with the focus goes, Qt hands the focus to the window or to the list around it, where no key
// reaches anything. The keeper looks at that once the change is complete, unless something else has taken
// the focus meanwhile. A control that merely disables itself gets the focus back from Qt when it is enabled.
void FocusKeeper::focusMoved()
{
    QQuickItem *now = m_window.activeFocusItem();
    const Chain chain = chainOf(now);
    if (!std::ranges::any_of(chain, isPopup) && isFallback(now)) {
        // m_last stays as it is on this path: it still describes the item that lost the focus.
        m_fallenTo = now;
        QMetaObject::invokeMethod(this, &FocusKeeper::giveBackIfLost, Qt::QueuedConnection);
        return;
    }

    // A popup that the focus has just entered remembers where it came from.
    const auto entered = std::ranges::find_if(
        chain, [&](const QPointer<QQuickItem> &item) { return isPopup(item) && !m_last.contains(item); });
    if (entered != chain.end()) {
        // Leaves at most one opening per popup, and drops those of destroyed popups.
        m_openings.removeIf(
            [&](const Opening &opening) { return !opening.popup || opening.popup == *entered; });
        // Must read m_last before it is replaced below.
        m_openings += {*entered, m_last};
    }
    m_last = chain;
}

// The popup with the focus keeps it, and gives it to `item` when it closes, in place of what opened it.
bool FocusKeeper::keepsForPopup(QQuickItem *item)
{
    const auto inPopup = [this](const Chain &chain) {
        return std::ranges::find_if(chain, [this](const QPointer<QQuickItem> &around) {
            return around && isPopup(around) && !isGone(around);
        });
    };
    auto popup = inPopup(m_last);
    // An item inside the popup can take the focus at once.
    if (popup == m_last.end() || (*popup)->isAncestorOf(item))
        return false;
    // A popup opened from a popup goes back through that one: the first of them gets the item. Focus that
    // went back and forth between two open popups made each the other's opener, and the way back ends
    // where it comes round.
    Opening *first = nullptr;
    QList<QQuickItem *> passed;
    // With menu B opened from dialog A, and A from the page, the walk visits B, then A, and stops
    // because A's opener has no popup around it. `first` is then A's opening: B still closes back
    // into A, and A onto `item`.
    for (QPointer<QQuickItem> open = *popup; open && !passed.contains(open.get());) {
        passed += open;
        const auto opening =
            std::ranges::find_if(m_openings, [&](const Opening &opening) { return opening.popup == open; });
        if (opening == m_openings.end()) {
            m_openings += {open, {}};
            // Taken after the append, which can move the list's elements; the break lets no
            // further append follow.
            first = &m_openings.last();
            break;
        }
        first = &*opening;
        const auto outer = inPopup(opening->opener);
        open = outer != opening->opener.end() ? *outer : nullptr;
    }
    first->opener = chainOf(item);
    return true;
}

FocusKeeper::Chain FocusKeeper::chainOf(QQuickItem *item)
{
    Chain chain;
    for (; item; item = item->parentItem()) {
        chain += item;
        QQuickItem *list = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
        // The row is noted while it exists, as a removed one can't be asked for its index. The
        // innermost list that gives an index decides.
        if (chain.row < 0 && isList(list) && contentOf(list) == item->parentItem()) {
            const QPointF centre = item->mapToItem(contentOf(list), item->boundingRect().center());
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, chain.row), Q_ARG(qreal, centre.x()),
                                      Q_ARG(qreal, centre.y()));
            chain.rows = list->property("count").toInt();
        }
    }
    return chain;
}

void FocusKeeper::giveBackIfLost()
{
    // An item that is still visible in this window, even if disabled, isn't gone, so the focus is
    // left where it is.
    if (m_window.activeFocusItem() != m_fallenTo || m_last.isEmpty() || !isGone(m_last.first()))
        return;
    if (QQuickItem *item = landing(m_last))
        FocusFollower::giveBack(item);
}

QQuickItem *FocusKeeper::landing(const Chain &chain, int depth) const
{
    // From the lost item outwards, the first that takes the focus wins, except that a list with
    // fewer rows than were noted gives a row near the old one.
    for (const QPointer<QQuickItem> &item : chain) {
        // The row was removed from the list, which is still there.
        if (chain.row >= 0 && isList(item) && !isGone(item) && item->property("count").toInt() < chain.rows)
            return rowNear(*item, chain.row);
        if (!item || !isPopup(item)) {
            if (takesFocus(item))
                return item;
            continue;
        }
        // A popup that is still open ends the search, so nothing outside it gets the focus.
        if (!isGone(item))
            return nullptr;
        const auto opening =
            std::ranges::find_if(m_openings, [&](const Opening &opening) { return opening.popup == item; });
        // A popup opened from a popup goes back through that one.
        constexpr int DEEPEST = 4;
        // Openings can lead back to each other, so the depth limit ends the recursion.
        return opening != m_openings.end() && depth < DEEPEST ? landing(opening->opener, depth + 1) : nullptr;
    }
    return nullptr;
}

QQuickItem *FocusKeeper::rowNear(QQuickItem &list, int index) const
{
    const int count = list.property("count").toInt();
    if (count == 0)
        return &list;
    // With row 4 of 10 removed, the row now at 4 is chosen; with the last one, 9, it is min(9, 8)
    // = 8.
    const int at = std::min(index, count - 1);
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, at));
    if (!row || takesFocus(row))
        return row ? row : &list;
    // The row doesn't take the focus itself, so the first item inside it that does is looked for
    // in tab order, until the chain leaves the row.
    for (QQuickItem *item = row->nextItemInFocusChain(); item && row->isAncestorOf(item);
         item = item->nextItemInFocusChain()) {
        if (takesFocus(item))
            return item;
    }
    return &list;
}

bool FocusKeeper::takesFocus(const QQuickItem *item) const
{
    // Qt's isVisible and isEnabled take the ancestors into account, so an item on a hidden page
    // fails here.
    return item && item->window() == &m_window && item->isVisible() && item->isEnabled()
           && item->activeFocusOnTab();
}

bool FocusKeeper::isFallback(const QQuickItem *item) const
{
    return !item || item == m_window.contentItem() || item->parentItem() == m_window.contentItem()
           || (item->isFocusScope() && !item->activeFocusOnTab());
}

bool FocusKeeper::isGone(const QQuickItem *item) const
{
    // Null stands for a destroyed item, as its QPointer has been cleared.
    return !item || item->window() != &m_window || !item->isVisible();
}

/*
 * Works the app's window as a user would: it finds items by their name or shown text and sends
 * them taps, keys, drags and wheel turns on the test clock. A target such as "device_list > Floor
 * lamp" goes through `lookFor`, which tries each of the `layers` with `resolve`; `find` also pages
 * through lists. Gestures take their pixel from `pointOn`, which refuses items that are disabled,
 * covered or cut off, and mostly go out through `point` as mouse or touch. `settle` lets the app
 * catch up around these steps, and whatever can't be done throws through `fail`.
 */
#include "journeys/harness/Screen.h"

#include "journeys/harness/SecretAudit.h"
#include "ui/components/FocusFollower.h"
#include "ui/navigation/ViewHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <stdexcept>

namespace {

using Items = QList<QQuickItem *>;

/// `root` and all that is visible in it, outer items first.
Items visibleItems(QQuickItem *root)
{
    // `isVisible` takes the ancestors into account, so nothing below a hidden item can show and
    // the walk may stop here.
    if (!root->isVisible())
        return {};
    Items items{root};
    for (QQuickItem *child : root->childItems())
        items += visibleItems(child);
    return items;
}

bool isText(const QQuickItem *item)
{
    // Icons are text items as well, but their strings stand for glyphs and not for words on the
    // screen.
    return (item->inherits("QQuickText") || item->inherits("QQuickTextInput")
            || item->inherits("QQuickTextEdit"))
           && item->property("font").value<QFont>().family() != "Material Icons";
}

QString shownText(const QQuickItem *item)
{
    // An input's `displayText` is what it shows, so a password field yields its mask and not the
    // secret. Plain texts have no such property and fall back to `text`.
    const QVariant displayed = item->property("displayText");
    return (displayed.isValid() ? displayed : item->property("text")).toString();
}

QString accessibleName(QQuickItem *item)
{
    const QObjectList &children = item->children();
    // QML keeps the attached `Accessible` object among the item's children. Looking for it there
    // creates none for an item that has none.
    const auto attached = std::ranges::find_if(
        children, [](const QObject *child) { return child->inherits("QQuickAccessibleAttached"); });
    return attached == children.end() ? QString() : (*attached)->property("name").toString();
}

/// The items of that name: those named so first, then controls, then mere texts.
Items matches(QQuickItem *root, const QString &name)
{
    // Each item lands in one list at most. A button "Save" and the text inside it both match
    // "Save"; the button comes first in the result, so callers that take the first match get the
    // control.
    Items named, controls, labels;
    for (QQuickItem *item : visibleItems(root)) {
        if (item->objectName() == name)
            named += item;
        else if (isText(item) && shownText(item) == name)
            labels += item;
        else if (accessibleName(item) == name || (item->inherits("QQuickControl") && shownText(item) == name))
            (item->inherits("QQuickRectangle") ? labels : controls) += item;
    }
    return named + controls + labels;
}

QQuickItem *resolve(QQuickItem *root, const QStringList &path)
{
    // The path has at least one name, as `split` never gives an empty list. The last name decides:
    // its first match is the result, or null when there is none.
    const Items found = matches(root, path.first());
    if (path.size() == 1)
        return found.value(0);

    // Every match of the first name is tried, because the rest of the path may be found in a later
    // one only.
    for (QQuickItem *item : found) {
        // A label stands for what it labels, up to the row or card that holds it.
        const bool isLabel = item->inherits("QQuickText");
        // Anything but a label is searched once, in itself. For "Kitchen > switch" the text
        // "Kitchen" holds no switch, so the search climbs parent by parent until the row around it
        // yields one.
        for (QQuickItem *scope = item; scope; scope = scope->parentItem()) {
            if (QQuickItem *inner = resolve(scope, path.mid(1)))
                return inner;
            // Rows are children of a flickable's content item, so an item whose grandparent is the
            // flickable is a whole row. Climbing further would find the switch of a neighbouring
            // row. `holder` is read only below `root`, where it can't be null.
            const QQuickItem *holder = scope->parentItem();
            if (!isLabel || scope == root || scope->inherits("QQuickControl")
                || (holder->parentItem() && holder->parentItem()->inherits("QQuickFlickable")))
                break;
        }
    }
    return nullptr;
}

bool isPopup(const QQuickItem *item)
{
    return item->inherits("QQuickPopupItem") && item->isVisible();
}

} // namespace

Screen::Screen(TestClock &clock)
    : m_clock(clock)
{}

bool Screen::sees(const QString &target)
{
    settle();
    // Looks at what exists now and doesn't page through lists, so a row far outside the view
    // counts as not seen.
    return lookFor(target) != nullptr;
}

QQuickItem &Screen::find(const QString &target)
{
    settle();
    QQuickItem *item = lookFor(target);
    // A list makes items just for the rows near its view, so a row further down has to be scrolled
    // to before it can be found.
    if (!item)
        item = pageThroughLists(target);
    if (!item)
        fail(QString("There is no \"%1\"").arg(target));
    // The item may exist outside the visible part of a flickable. The frame drawn after it is
    // scrolled into view puts the layout in order before the caller uses positions.
    FocusFollower::reveal(item);
    draw();
    return *item;
}

QString Screen::textOf(const QString &target)
{
    QQuickItem &item = find(target);
    // A composite field keeps its editor in an item named "input"; without one, the item itself is
    // read.
    const QQuickItem *inner = matches(&item, "input").value(0, &item);
    // Reads `text` and not the shown text, so a test can compare what a masked field really holds.
    const QVariant text = inner->property("text");
    return text.isValid() ? text.toString() : shownText(inner);
}

bool Screen::isChecked(const QString &target)
{
    const QVariant checked = control(target).property("checked");
    if (!checked.isValid())
        fail(QString("\"%1\" is no switch").arg(target));
    return checked.toBool();
}

QStringList Screen::texts(const QString &target)
{
    settle();
    QStringList texts;
    for (const QQuickItem *item : visibleItems(target.isEmpty() ? window().contentItem() : &find(target))) {
        if (isText(item) && !shownText(item).isEmpty())
            texts += shownText(item);
    }
    return texts;
}

QString Screen::focused()
{
    settle();
    QQuickItem *item = window().activeFocusItem();
    // Focus on the window's content item means that no control has it, which gives an empty
    // string.
    if (!item || item == window().contentItem())
        return {};
    for (const QString &name : {item->objectName(), accessibleName(item), shownText(item)}) {
        if (!name.isEmpty())
            return name;
    }
    // A nameless item gives its class, so that it can be told from no focus at all.
    return item->metaObject()->className();
}

bool Screen::showsFocus()
{
    settle();
    QQuickItem *item = window().activeFocusItem();
    // Focus may sit on an inner editor while the ring belongs to the control around it. The climb
    // stops at the nearest control, or at the root when there is none.
    while (item && !item->inherits("QQuickControl") && item->parentItem())
        item = item->parentItem();
    return item && !matches(item, "focus_ring").isEmpty();
}

QStringList Screen::controlNames(const QString &target)
{
    return controlNames(target.isEmpty() ? *window().contentItem() : find(target));
}

QStringList Screen::controlNames(QQuickItem &root)
{
    settle();
    QStringList names;
    for (QQuickItem *item : visibleItems(&root)) {
        // A control without an accessible name adds an empty string, so its lack of a name shows
        // in the list.
        if (item->activeFocusOnTab())
            names += accessibleName(item);
    }
    return names;
}

QStringList Screen::smallTargets()
{
    settle();
    constexpr double TOUCH = 44;
    QStringList small;
    for (QQuickItem *item : visibleItems(window().contentItem())) {
        const bool control = item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider")
                             || item->inherits("QQuickComboBox");
        // One short side is enough: an enabled button of 48x40 is listed, as 40 is below 44.
        if (control && item->isEnabled() && (item->width() < TOUCH || item->height() < TOUCH))
            small += QString("%1 %2x%3")
                         .arg(item->objectName().isEmpty() ? shownText(item) : item->objectName())
                         .arg(item->width())
                         .arg(item->height());
    }
    return small;
}

QList<QQuickItem *> Screen::reachableControls()
{
    settle();
    // With a popup open, only its items count; whatever lies behind is out of reach.
    QQuickItem *top = layers().first();
    const QRect view(QPoint(), window().size());
    QList<QQuickItem *> reachable;
    for (QQuickItem *item : visibleItems(top)) {
        const bool works = item->inherits("QQuickControl") || item->inherits("QQuickTextInput")
                           || item->inherits("QQuickTextEdit") || item->inherits("QQuickMouseArea");
        if (!works || !item->isEnabled() || isPopup(item) || item->width() < 1 || item->height() < 1)
            continue;
        // In whole pixels, as a tap on it lands: a middle that rounds onto the bottom or right edge is
        // outside the window.
        const QPoint middle = item->mapToScene(item->boundingRect().center()).toPoint();
        // The middle must lie in the window and in each ancestor that clips. The loop ends at the
        // first one that cuts it off, such as a list that the item has scrolled out of.
        bool inView = view.contains(middle);
        for (const QQuickItem *around = item->parentItem(); inView && around; around = around->parentItem())
            inView = !around->clip() || around->contains(around->mapFromScene(middle));
        if (inView)
            reachable += item;
    }
    return reachable;
}

void Screen::waitFor(const QString &target, Milliseconds limit)
{
    if (!m_clock.advanceUntil([&] { return sees(target); }, limit))
        fail(QString("\"%1\" did not appear").arg(target));
}

void Screen::waitUntilGone(const QString &target, Milliseconds limit)
{
    if (!m_clock.advanceUntil([&] { return !sees(target); }, limit))
        fail(QString("\"%1\" did not go").arg(target));
}

void Screen::waitUntil(const std::function<bool()> &condition, Milliseconds limit)
{
    if (!m_clock.advanceUntil(condition, limit))
        fail("The condition did not come true");
    // `advanceUntil` stops as soon as the condition holds, which may be halfway through a change
    // of the screen.
    settle();
}

bool Screen::showsWithin(const QString &target, Milliseconds span)
{
    // Unlike `waitFor`, running out of time is an answer here and not a failure.
    const bool shown = m_clock.advanceUntil([&] { return sees(target); }, span);
    settle();
    return shown;
}

void Screen::hold(const QString &target, Milliseconds duration)
{
    hold(pointOn(find(target)), duration);
}

void Screen::hold(QPoint at, Milliseconds duration, QPoint roll)
{
    point(QEventPoint::Pressed, at);
    // A roll moves the pointer away and back before the time runs, like a finger that trembles at
    // the start of a long press.
    if (!roll.isNull()) {
        point(QEventPoint::Updated, at + roll);
        point(QEventPoint::Updated, at);
    }
    m_clock.advance(duration);
    draw();
    point(QEventPoint::Released, at);
    settle();
}

void Screen::useTouch()
{
    m_touchScreen.reset(QTest::createTouchDevice());
}

void Screen::tap(const QString &target, Qt::MouseButton button)
{
    click(tapPoint(target), button);
}

QPoint Screen::tapPoint(const QString &target)
{
    // The middle of a row may hold a control; its text never does.
    QQuickItem &item = find(target);
    // A button is aimed at its title or device name, and a layout at the switch in it. Whatever
    // has none of these is tapped in its own middle.
    QQuickItem *aim = &item;
    if (item.inherits("QQuickAbstractButton"))
        aim = (matches(&item, "title") + matches(&item, "device_name_label")).value(0, &item);
    else if (const Items switches = matches(&item, "switch"); item.inherits("QQuickLayout"))
        aim = switches.value(0, &item);
    return pointOn(*aim);
}

void Screen::taps(const QString &target, int count, Milliseconds interval)
{
    // The point is worked out once, so later taps land on the same pixel even if the first one
    // changed the screen. While `m_hasty` is set, presses don't wait for the views to stand in
    // place.
    const QPoint at = tapPoint(target);
    waitForViewsInPlace();
    m_hasty = true;
    for (int tap = 0; tap < count; ++tap) {
        if (tap > 0)
            m_clock.advance(interval);
        click(at);
    }
    m_hasty = false;
}

void Screen::taps(QPoint at, const QList<Milliseconds> &gaps, const std::function<void()> &beforeEach)
{
    waitForViewsInPlace();
    m_hasty = true;
    click(at);
    // Two gaps make three taps. `beforeEach` runs after a gap, so not before the first tap.
    for (const Milliseconds gap : gaps) {
        m_clock.advance(gap);
        if (beforeEach)
            beforeEach();
        click(at);
    }
    m_hasty = false;
}

void Screen::tapAt(const QString &target, double share)
{
    click(pointOn(find(target), share));
}

void Screen::type(const QString &target, const QString &text)
{
    QQuickItem &field = input(target);
    // 0 is the normal echo mode, and also what a field without the property gives. Text for any
    // other mode is hidden on screen and is reported to the audit as a secret.
    if (field.property("echoMode").toInt() != 0)
        SecretAudit::Instance().noteTyped(text);
    click(pointOn(field));
    // Selects the old content, so that the first key replaces it. An empty text sends no key that
    // would, hence the Backspace.
    press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    // A character beyond the 16-bit plane comes as one key, as from a keyboard.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString letter = text.sliced(i, length);
        // Skips the second half of a surrogate pair: a pair at 3 and 4 moves `i` to 4 here, and
        // the loop goes on at 5.
        i += length - 1;
        QTest::sendKeyEvent(QTest::Click, &window(), letter == "\n" ? Qt::Key_Return : Qt::Key_unknown,
                            letter, {});
    }
    settle();
}

void Screen::paste(const QString &target, const QString &text)
{
    QQuickItem &field = input(target);
    if (field.property("echoMode").toInt() != 0)
        SecretAudit::Instance().noteTyped(text);
    QGuiApplication::clipboard()->setText(text);
    click(pointOn(field));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    // Keeps the text, which may be a password, from staying on the clipboard for a later paste.
    QGuiApplication::clipboard()->clear();
}

void Screen::choose(const QString &target, const QString &entry)
{
    QQuickItem &box = input(target);
    if (box.inherits("QQuickComboBox")) {
        click(pointOn(box));
        tap("choices > " + entry);
        return;
    }

    // Without a combo box, the parent of the input must be a list with `model` and `currentIndex`,
    // which is worked by the arrow keys.
    const QQuickItem *list = box.parentItem();
    const qsizetype wanted = list->property("model").toStringList().indexOf(entry);
    if (wanted < 0)
        fail(QString("\"%1\" has no entry \"%2\"").arg(target, entry));
    click(pointOn(box));
    // Read after the click, so it counts from where the list stands then. From entry 1 to entry 4
    // makes 3 presses of Down; from 4 to 1 gives -3, so 3 of Up.
    const qsizetype steps = wanted - list->property("currentIndex").toInt();
    for (qsizetype step = 0; step < qAbs(steps); ++step)
        QTest::keyClick(&window(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    settle();
}

void Screen::slide(const QString &target, double share)
{
    const Items inside = visibleItems(&find(target));
    const auto slider =
        std::ranges::find_if(inside, [](auto *item) { return item->inherits("QQuickSlider"); });
    if (slider == inside.end())
        fail(QString("\"%1\" is no slider").arg(target));

    auto *thumb = (*slider)->property("handle").value<QQuickItem *>();
    // The thumb's own width is no part of its way: 220 available less a thumb of 20 leaves 200.
    // From position 0.25 to a share of 0.75 the drag goes 100 to the right.
    const double travel = (*slider)->property("availableWidth").toDouble() - thumb->width();
    const QPoint from = pointOn(*thumb);
    drag(from, from + QPoint(qRound((share - (*slider)->property("visualPosition").toDouble()) * travel), 0));
}

void Screen::drag(QPoint from, QPoint to, int moves, const std::function<void()> &whilePressed)
{
    point(QEventPoint::Pressed, from);
    if (whilePressed)
        whilePressed();
    // Multiplying before dividing makes the last move land exactly on `to`: 10 pixels in 4 moves
    // go through 3, 5, 8 and 10.
    for (int step = 1; step <= moves; ++step)
        point(QEventPoint::Updated, from + (to - from) * step / moves);
    point(QEventPoint::Released, to);
    settle();
}

void Screen::wheel(const QString &target, int notches)
{
    wheel(pointOn(find(target)), notches);
}

void Screen::wheel(QPoint at, int notches)
{
    constexpr int NOTCH = QWheelEvent::DefaultDeltasPerStep;
    constexpr Milliseconds NOTCH_INTERVAL = 10ms;
    // The sign gives the direction and the size gives the count: -3 sends three notches downwards.
    const QPoint turn(0, notches > 0 ? NOTCH : -NOTCH);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWheelEvent event(at, window().mapToGlobal(at), {}, turn, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // An event built by hand carries no time of its own, so each notch is stamped from
        // `Clock`.
        event.setTimestamp(Clock::elapsed().count());
        QCoreApplication::sendEvent(&window(), &event);
        m_clock.advance(NOTCH_INTERVAL);
        draw();
    }
    settle();
}

void Screen::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    settle();
    QTest::keyClick(&window(), key, modifiers);
    settle();
}

void Screen::tabTo(const QString &target, bool backwards)
{
    // Bounds the search, since Tab goes round in a circle and would never end for a target that
    // takes no focus.
    constexpr int MOST = 400;
    for (int presses = 0; presses < MOST; ++presses) {
        settle();
        // Looked up anew after each press, as moving the focus may scroll or rebuild the item.
        // Focus on something inside the target counts as reached.
        const QQuickItem *item = lookFor(target);
        const QQuickItem *focus = window().activeFocusItem();
        if (item && focus && (item == focus || item->isAncestorOf(focus)))
            return;
        QTest::keyClick(&window(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    fail(QString("The keyboard does not reach \"%1\"").arg(target));
}

void Screen::resize(QSize size)
{
    window().resize(size);
    settle();
}

void Screen::settle()
{
    m_clock.settle();
    // Drawing a frame can itself set off work, which the second pass on the clock lets finish.
    draw();
    m_clock.settle();
}

/// The open popups, topmost first, and then the whole window.
Items Screen::layers() const
{
    // Popups hang two levels below the content item. Inserting at the front puts later ones first,
    // and the stable sort keeps that order among equal `z`: A and B, both at 0, come out as B, A.
    // The window is added last, so the list is never empty.
    Items layers;
    for (const QQuickItem *child : window().contentItem()->childItems())
        std::ranges::copy_if(child->childItems(), std::front_inserter(layers), isPopup);
    std::ranges::stable_sort(layers, std::greater(), &QQuickItem::z);
    return layers << window().contentItem();
}

QQuickItem *Screen::lookFor(const QString &target) const
{
    // From the top layer down, so a button in a popup wins over one of the same name on the page
    // behind it.
    for (QQuickItem *layer : layers()) {
        if (QQuickItem *item = resolve(layer, target.split(" > ")))
            return item;
    }
    return nullptr;
}

QQuickItem *Screen::pageThroughLists(const QString &target)
{
    // Settling may destroy a list while its rows are paged through; the `QPointer` then reads null
    // and ends that list's loop.
    QList<QPointer<QQuickItem>> lists;
    for (QQuickItem *item : visibleItems(layers().first())) {
        if (item->inherits("QQuickItemView"))
            lists += item;
    }
    for (const QPointer<QQuickItem> &list : lists) {
        constexpr int STRIDE = 3;
        // Goes three rows at a time and clamps the last step: 5 rows are centred at 0, 3 and 4, so
        // the end is not missed. The count is read again each time, as it may change meanwhile.
        for (int row = 0; list && row < list->property("count").toInt() + STRIDE - 1; row += STRIDE) {
            const int last = list->property("count").toInt() - 1;
            // The 1 is the view's `Center` mode, which brings rows on both sides of the index into
            // view.
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, std::min(row, last)),
                                      Q_ARG(int, 1));
            settle();
            if (QQuickItem *item = lookFor(target))
                return item;
        }
    }
    return nullptr;
}

/// The control that `target` is, or is the text of.
QQuickItem &Screen::control(const QString &target)
{
    QQuickItem &item = find(target);
    // Only a text climbs to the control around it. A popup's own item is a control too, but is
    // passed over, or any text in a popup would stand for the whole popup. With no control around,
    // the text itself is returned.
    for (QQuickItem *around = &item; around && item.inherits("QQuickText"); around = around->parentItem()) {
        if (around->inherits("QQuickControl") && !isPopup(around))
            return *around;
    }
    return item;
}

QQuickItem &Screen::input(const QString &target)
{
    QQuickItem &item = find(target);
    QQuickItem *inner = matches(&item, "input").value(0);
    if (!inner && (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")))
        inner = &item;
    if (!inner)
        fail(QString("\"%1\" is no input").arg(target));
    return *inner;
}

QPoint Screen::pointOn(QQuickItem &item, double share)
{
    const QString name = item.objectName().isEmpty() ? shownText(&item) : item.objectName();
    // A page takes no tap for a double click's interval after a command, as the taps of a hasty gesture
    // belong to it: a deliberate tap comes after that.
    const Milliseconds gesture(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // Time passes in steps of 50 ms and only while the item is disabled. In a hasty gesture there
    // is no wait, so a disabled item fails at once.
    for (Milliseconds waited = 0ms; !m_hasty && !item.isEnabled() && waited < gesture; waited += 50ms)
        m_clock.advance(50ms);
    if (!item.isEnabled())
        fail(QString("\"%1\" is disabled").arg(name));
    // An open popup takes the input, so the item must lie in the topmost layer.
    if (const QQuickItem *top = layers().first(); top != &item && !top->isAncestorOf(&item))
        fail(QString("\"%1\" is behind a popup").arg(name));

    FocusFollower::reveal(&item);
    draw();
    // Stays a pixel inside the left and right edges: on a width of 200, a share of 0 gives 1 and a
    // share of 1 gives 199.
    const QPointF point = item.mapToScene(
        {std::clamp(share * item.width(), 1.0, std::max(1.0, item.width() - 1)), item.height() / 2});
    // Checks the item itself if it clips, each clipping ancestor and the root, since revealing
    // can't bring every point into view.
    for (const QQuickItem *around = &item; around; around = around->parentItem()) {
        if ((around->clip() || !around->parentItem()) && !around->contains(around->mapFromScene(point)))
            fail(QString("\"%1\" is cut off").arg(name));
    }
    // Rounded, a point on the last row or column of pixels would lie outside the window.
    const QPoint rounded = point.toPoint();
    // In a window 720 high, 719.6 rounds to 720, one past the last row, and is brought back to
    // 719.
    return {std::min(rounded.x(), window().width() - 1), std::min(rounded.y(), window().height() - 1)};
}

void Screen::click(QPoint at, Qt::MouseButton button)
{
    // Only the left button goes through `point` and so follows `useTouch`; other buttons are mouse
    // clicks even then.
    if (button == Qt::LeftButton) {
        point(QEventPoint::Pressed, at);
        point(QEventPoint::Released, at);
    } else {
        QTest::mouseClick(&window(), button, {}, at);
    }
    settle();
}

void Screen::point(QEventPoint::State state, QPoint at)
{
    if (state == QEventPoint::Pressed && !m_hasty)
        waitForViewsInPlace();
    if (m_touchScreen) {
        auto touch = QTest::touchEvent(&window(), m_touchScreen.get(), false);
        if (state == QEventPoint::Pressed)
            touch.press(0, at);
        else if (state == QEventPoint::Updated)
            touch.move(0, at);
        else
            touch.release(0, at);
        // Touches are stamped with the real time, by which any two taps on one spot would be a double tap.
        QStyleHints *hints = QGuiApplication::styleHints();
        const int doubleTapTime = hints->mouseDoubleClickInterval();
        hints->setMouseDoubleClickInterval(0);
        touch.commit(false);
        // Put back at once, as `pointOn` reads the same interval to know how long to wait for a
        // disabled item.
        hints->setMouseDoubleClickInterval(doubleTapTime);
        // A finger's moves are held back until the next frame.
        draw();
    } else if (state == QEventPoint::Updated) {
        QTest::mouseMove(&window(), at);
    } else {
        QTest::mouseEvent(state == QEventPoint::Pressed ? QTest::MousePress : QTest::MouseRelease, &window(),
                          Qt::LeftButton, {}, at);
    }
}

void Screen::waitForViewsInPlace()
{
    // A patient user: the views stand in place, the next tap begins a gesture of its own, and the clock of
    // the journey stays where it is.
    UserInput::endGesture();
    QList<QQuickItem *> items{window().contentItem()};
    // The list grows while it is walked, so it goes by index: an iterator would not survive the
    // append.
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (auto *host = qobject_cast<ViewHost *>(items[index]))
            host->standInPlace();
        items.append(items[index]->childItems());
    }
}

void Screen::draw()
{
    QEvent frame(QEvent::UpdateRequest);
    // Sent directly, the request is handled before this returns, without waiting for the platform
    // to ask for a frame.
    QCoreApplication::sendEvent(&window(), &frame);
}

void Screen::fail(const QString &problem)
{
    // The texts on show tell from the test log where the app stood, as in: There is no "Save". On
    // screen: Kitchen | Garden.
    throw std::runtime_error(QString("%1. On screen: %2").arg(problem, texts().join(" | ")).toStdString());
}

#pragma once

#include "support/TestClock.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>

/// The user's eyes and hands on a window.
///
/// A `target` names a visible item by its `objectName`, its text or its accessible name. "Lamp > switch"
/// names the "switch" inside "Lamp" or else nearest to it. While a dialog or menu is open it is looked at
/// first. What can't be found or reached throws, which fails the test and lists what is on screen.
///
/// Input is real pointer and key events, after which everything settles. No time passes unless said.
class Screen
{
    Q_DISABLE_COPY_MOVE(Screen)

public:
    explicit Screen(TestClock &clock);
    virtual ~Screen() = default;

    /// Rows of a list count only while they exist, that is, near the screen.
    bool sees(const QString &target);
    /// Pages through lists if need be, and scrolls the item into view.
    QQuickItem &find(const QString &target);
    /// What a label, button or input shows.
    QString textOf(const QString &target);
    bool isEnabled(const QString &target) { return control(target).isEnabled(); }
    bool isChecked(const QString &target);
    /// All the texts on screen, or inside `target`.
    QStringList texts(const QString &target = {});
    /// The name of what has the keyboard's focus: its `objectName`, else its accessible name or text. Empty
    /// while the window itself has it.
    QString focused();
    /// Whether what has the keyboard's focus shows its ring.
    bool showsFocus();
    /// What assistive tools call each control on screen, or inside `target`, that the keyboard reaches.
    QStringList controlNames(const QString &target = {});
    QStringList controlNames(QQuickItem &root);
    /// The controls on screen that a finger can hardly hit, being under 44 px wide or high.
    QStringList smallTargets();
    /// What a pointer could work on the topmost layer (the open popup, or else the window): the enabled
    /// controls, inputs and mouse areas whose middle is in view, outer ones first.
    QList<QQuickItem *> reachableControls();

    // These let time pass.
    void waitFor(const QString &target, Milliseconds limit = 60s);
    void waitUntilGone(const QString &target, Milliseconds limit = 60s);
    void waitUntil(const std::function<bool()> &condition, Milliseconds limit = 60s);
    /// Whether `target` shows at any moment within `span`, which passes whole unless it does.
    bool showsWithin(const QString &target, Milliseconds span);
    void hold(const QString &target, Milliseconds duration = 700ms);
    /// A press at that point of the window, held for `duration`. With `roll`, the pointer first slides that
    /// far and back, as a finger rolls on the glass.
    void hold(QPoint at, Milliseconds duration, QPoint roll = {});
    /// Turns the mouse wheel over `target` by `notches`, away from the user (up the page), or towards them
    /// if negative, as fast as a hand spins it: a hundred notches a second, each in a frame of its own.
    void wheel(const QString &target, int notches);
    void wheel(QPoint at, int notches);

    /// From now on taps, holds and drags come from a finger on a touch screen.
    void useTouch();
    /// From now on they come from the mouse again.
    void useMouse() { m_touchScreen.reset(); }

    void tap(const QString &target, Qt::MouseButton button = Qt::LeftButton);
    /// Taps `count` times on `target`, `interval` apart, as a hasty finger does: the later taps
    /// land on whatever is there by then. Other input comes once a view that came stands in place.
    void taps(const QString &target, int count, Milliseconds interval);
    /// Taps that point once, and again after each of `gaps`, whatever lies there by then. `beforeEach` runs
    /// before each tap but the first.
    void taps(QPoint at, const QList<Milliseconds> &gaps, const std::function<void()> &beforeEach = {});
    /// `share` runs from 0 at the item's left edge to 1 at its right.
    void tapAt(const QString &target, double share);
    /// Replaces the text of a field.
    void type(const QString &target, const QString &text);
    /// Replaces the text of a field with `text` from the clipboard, as it is, controls and line breaks too.
    void paste(const QString &target, const QString &text);
    /// Picks an entry of a drop-down or a spinner list.
    void choose(const QString &target, const QString &entry);
    /// Drags a slider's thumb to that share of its track.
    void slide(const QString &target, double share);
    /// Moves in `moves` even steps, one event each: few make a fast swipe, which a list takes for a flick.
    /// `whilePressed` runs once the pointer is down, before it moves.
    void drag(QPoint from, QPoint to, int moves = 8, const std::function<void()> &whilePressed = {});
    /// A tap on that point of the window, whatever lies there.
    void tapAt(QPoint at) { click(at); }
    /// Where a tap on `target` lands: on a row's text rather than on a control in its middle.
    QPoint tapPoint(const QString &target);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Presses Tab, or Shift+Tab if `backwards`, until the keyboard's focus is on `target` or inside it.
    void tabTo(const QString &target, bool backwards = false);
    void resize(QSize size);

    /// Handles what is pending, then lays out and draws.
    void settle();
    /// Puts every view that came in place at once, as if the user had waited for it without time passing;
    /// the input here does so by itself.
    void waitForViewsInPlace();

protected:
    virtual QQuickWindow &window() const = 0;

private:
    QList<QQuickItem *> layers() const;
    QQuickItem *lookFor(const QString &target) const;
    QQuickItem *pageThroughLists(const QString &target);
    QQuickItem &control(const QString &target);
    QQuickItem &input(const QString &target);
    QPoint pointOn(QQuickItem &item, double share = 0.5);
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void point(QEventPoint::State state, QPoint at);
    void draw();
    [[noreturn]] void fail(const QString &problem);

    TestClock &m_clock;
    std::unique_ptr<QPointingDevice> m_touchScreen;
    bool m_hasty = false;
};

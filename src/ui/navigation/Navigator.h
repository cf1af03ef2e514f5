#pragma once

#include "platform/Clock.h"
#include "ui/navigation/View.h"

#include <QPointF>
#include <QPointer>
#include <QVariantMap>

#include <vector>

/// Marks the handling of the user's own input, addressed to `view` (the view on display where the
/// pointer or the focus is; null for a popup or the window). Navigation that the user asks for asks an
/// editor with changes before it is left, unless the input went to that editor.
class UserInput
{
    Q_DISABLE_COPY_MOVE(UserInput)

public:
    explicit UserInput(const View *view);
    ~UserInput();

    static bool isActive() { return s_depth > 0; }
    static const View *addressee() { return s_addressee; }

    /// A tap of the pointer at `at`, as it lifts. One within `reach` of the tap before and within `interval`
    /// of it goes on the same gesture, as the taps of a fast double or triple tap do.
    static void noteTap(QPointF at, qreal reach, Milliseconds interval);
    /// The next tap begins a gesture of its own, however soon and wherever it comes: a key was pressed, or
    /// the user has paused.
    static void endGesture() { s_gesture.open = false; }
    /// The input being handled is a later tap of a gesture whose earlier tap navigated already: one
    /// gesture, one action, so that navigation asked for now does nothing.
    static bool repeatsGesture();
    /// Navigation by the input being handled.
    static void noteNavigation();
    /// The input being handled worked a control once over: toggled a switch, moved a slider, brought a
    /// message or answered one.
    static void noteToggle();
    /// The input being handled is a later tap of a gesture whose earlier tap worked a control so: one
    /// gesture, one action, so that the tap works nothing, on that control or on what lies beneath it.
    static bool repeatsToggle();

private:
    friend class AppNavigation;

    struct Gesture
    {
        /// The next tap may go on it.
        bool open = false;
        int tap = 0;
        QPointF at;
        Milliseconds tappedAt{};
        /// The tap of this gesture that navigated, if any.
        std::optional<int> navigated;
        /// The tap of this gesture that worked a control so, if any.
        std::optional<int> toggled;
    };

    static inline int s_depth = 0;
    static inline const View *s_addressee = nullptr;
    static Gesture s_gesture;
    const View *m_previous;
};

/// Marks navigation that the app does by itself while it handles the user's input, such as building the
/// panes of a new layout when a key comes before they are built: a view with changes outlives it, as it
/// outlives any navigation of the app's own.
class AppNavigation
{
    Q_DISABLE_COPY_MOVE(AppNavigation)

public:
    AppNavigation()
        : m_depth(std::exchange(UserInput::s_depth, 0))
    {}
    ~AppNavigation() { UserInput::s_depth = m_depth; }

private:
    int m_depth;
};

/// A stack of views, of which only the top one is on display.
///
/// The operations change the stack at once, and the display when control is back in the event loop.
/// No view is therefore destroyed under one of its own handlers, and of several operations in a row
/// only the outcome is built. An operation given an empty factory does nothing.
///
/// Unsaved work outlives what the app does by itself: a replace, reset or pop to the first view leaves a
/// view that holds changes on the stack, above the rest. Asked for by the user, those operations wait
/// until the view has asked its question and left; the operations that follow in the same handler wait
/// with them. Popping the top view, which is how a view leaves, asks nothing.
///
/// One gesture navigates once: where a tap of a fast double or triple tap has changed a stack, what the
/// later taps of that gesture ask of any navigator does nothing, as they were meant for the same thing.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns its navigators")
    Q_PROPERTY(View *activeView READ activeView NOTIFY activeViewChanged)

public:
    enum class Role { Pane, Tab };
    /// What a view on a pane stands for, so that a new layout can lay it on the pane that shows such views
    /// there: the resting view (the home screen or the empty one), a view that covers the home screen (on
    /// a tablet, all of the menu pane's above it), or one of the content that the home screen leads to.
    enum class Layer { Resting, OverHome, Content };

    /// A view as a new layout takes it to another pane: built anew there, in its place.
    struct Page
    {
        ViewFactory factory;
        QString record;
        QString within;
        QVariantMap place;
    };

    explicit Navigator(Role role = Role::Pane);
    ~Navigator() override;

    void push(ViewFactory factory, Layer layer = Layer::Content);
    void replace(ViewFactory factory, Layer layer = Layer::Content);
    /// Popping the last view brings the resting view, so that a pane is never left blank.
    void pop();
    /// Then pushes `cover`, unless a view with changes was left on top.
    void popToFirstView(ViewFactory cover = {});
    /// Makes `factory` the resting view and the only one on the stack, beneath any view with changes. An
    /// empty one clears the stack. Done by the app, it also forgets the navigation that was to follow the
    /// question of a view with changes.
    void reset(ViewFactory factory = {});

    /// For a new layout, done by the app: the views of `layer` leave the stack, each with its place, to be
    /// built anew on another pane. Those with changes stay, above the rest.
    std::vector<Page> take(Layer layer);
    /// For a new layout: `resting` becomes the resting view in place of the old one, `pages` go over it as
    /// covering the home screen, and the views that were on the stack stay above them as they are, the one
    /// on display too. The resting view lies at the bottom when `restingBeneath`, or else only when the
    /// stack would be empty: the empty view beside a tablet's menu leads nowhere back.
    void layBeneath(ViewFactory resting, std::vector<Page> pages, bool restingBeneath);

    /// The user steps away from the views with changes, as by choosing another gateway: each of them comes
    /// up to ask its question, and `then` runs once they have left. At once when there are none. The views
    /// that such a view comes up over stay as they are beneath it, so the one that asked can go on.
    void leaveChanges(const std::function<void()> &then);

    /// Brings the display up to date now. Never call it from a handler of one of the views.
    void commit();
    /// Builds the active view's skin anew, as for a new layout.
    void redisplay() { emit activeViewChanged(); }

    /// The view on display.
    View *activeView() const { return m_active; }
    bool isOnTop(const View *view) const;
    qsizetype depth() const { return qsizetype(m_stack.size()); }
    /// Only the resting view is on the stack, or nothing.
    bool isResting() const
    {
        return m_stack.empty() || (depth() == 1 && m_stack.front().layer == Layer::Resting);
    }
    Role role() const { return m_role; }

    /// What a covered view's skin showed, for its next skin: where its list stood and what had the focus.
    /// Nothing is kept for a view that is not on the stack.
    void keepPlace(const View *view, const QVariantMap &place);
    /// The place kept for the view on display, once.
    QVariantMap takePlace(const View *view);
    /// What had the focus outside the pane when the view first showed, such as the tile that opened an
    /// area beside it: the focus goes back there when the view leaves. It lasts while the view is on the
    /// stack, built anew or not.
    void keepOpener(const View *view, QObject *opener);
    QObject *openerOf(const View *view);

    /// What the view last popped returned; empty again after the next change of view.
    const std::any &returnedObject() const { return m_returned; }

signals:
    void activeViewChanged();
    /// The skins on display are to tell their places now, as the views may go to another pane.
    void placesWanted();

private:
    struct Entry
    {
        ViewFactory factory;
        std::unique_ptr<View> view;
        /// What the view edits, once it has been built.
        QString record;
        /// The record of the view that it was opened over, if any. A view without a record of its own edits
        /// a part of that one, as a responder editor does of its scene.
        QString within;
        QVariantMap place;
        QPointer<QObject> opener;
        Layer layer = Layer::Content;
        /// A view with changes came up over this one to ask its question: the view lives on until it is
        /// shown again.
        bool heldForQuestion = false;
        /// The view has been shown before, so that one built now is built anew.
        bool shown = false;
    };

    Entry *entryOf(const View *view);

    bool holdsChanges(const Entry &entry) const { return entry.view && entry.view->holdsChanges(); }
    /// The record that a view pushed now would be opened within.
    QString recordOnTop() const;
    /// Whether an operation that drops the stack down to `depth` must wait for a view with changes, or
    /// for the question of one asked before in this handler; it then waits, to be run as `operation`. One
    /// that drops nothing brings the view up over the others instead of dropping those.
    bool waitsForChanges(qsizetype depth, const std::function<void()> &operation, bool drops = true);
    void dropDownTo(qsizetype depth, bool keepChanges);
    /// One view per record: an older one gives way to the one just built on top, or takes its place if it
    /// or a view opened within it holds changes. Those views go with it, or come along on top of it.
    bool bringOlderViewOfRecordForward();
    void scheduleCommit();
    void takeOffDisplay();
    void showTop();

    Role m_role;
    std::vector<Entry> m_stack;
    std::vector<std::unique_ptr<View>> m_dropped;
    ViewFactory m_restingView;
    View *m_active = nullptr;
    std::any m_returned;
    /// The operations waiting for a question asked in the running handler.
    std::shared_ptr<std::vector<std::function<void()>>> m_waiting;
    bool m_activeWasPopped = false;
    bool m_commitPending = false;
};

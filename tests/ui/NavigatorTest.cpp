/*
 * Drives a Navigator through pushes, pops, replacements and resets, and checks which views are
 * left and what they went through. Probes write their life events into a log, while editors hold a
 * record that can be changed and a list of what was saved. New views appear when the test clock
 * settles, so the tests settle before they expect one. Questions about unsaved changes appear in
 * the fixture's popup and are answered through its controls.
 */
#include "ui/navigation/Navigator.h"

#include "support/Printers.h"
#include "support/TestClock.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/models/WorkingCopy.h"
#include "ui/navigation/EditorView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Logs its own life so that whole sequences can be compared: "B uncovered with C" means that B was
// still there when C closed and received C's return object. The log belongs to the test and must
// outlive the probe, which writes to it even from its destructor.
class Probe : public View
{
public:
    Probe(const QString &title, QStringList *log)
        : View(title)
        , m_log(log)
    {}
    ~Probe() override { *m_log += "~" + title(); }

    using View::beginWait;
    using View::endWait;
    using View::setKeptWhenCovered;

private:
    void opened() override { note("opened"); }
    void uncovered() override { note("uncovered"); }
    // The leading space matters, since note appends this text directly to the name of the event.
    std::any createReturnObject() const override { return " with " + title(); }
    void note(const QString &what)
    {
        *m_log += title() + ' ' + what + returnedObject<QString>().value_or("");
    }

    QStringList *m_log;
};

class Editor : public EditorView
{
public:
    explicit Editor(QStringList *saved)
        : EditorView("Editor", "Save it?")
        , m_saved(saved)
    {}

    bool isChanged() const override { return record.isChanged(); }
    // Notes the value and leaves record as it is, so the editor still counts as changed after a
    // save.
    void save() override { *m_saved += *record; }

    WorkingCopy<QString> record{"old"};

private:
    QStringList *m_saved;
};

// Adds a key to the editor. The navigator treats views with equal keys as views of one record,
// while a plain Editor counts as part of the record's view beneath it.
class RecordEditor : public Editor
{
public:
    RecordEditor(QStringList *saved, const QString &key)
        : Editor(saved)
        , m_key(key)
    {}
    QString recordKey() const override { return m_key; }

private:
    QString m_key;
};

class NavigatorTest : public testing::Test
{
protected:
    NavigatorTest()
    {
        navigator.reset(probe("A"));
        // Throws away "A opened", so each test begins with A built and an empty log.
        happenings();
    }

    ViewFactory probe(const QString &title) { return viewOf<Probe>(title, &log); }
    // A cast to a reference throws when the active view is of another type, which ends the test at
    // once.
    Probe &active() const { return dynamic_cast<Probe &>(*navigator.activeView()); }

    // Finishes pending navigation, then hands over the log and empties it, so each call returns
    // just what happened since the one before.
    QStringList happenings()
    {
        clock.settle();
        return std::exchange(log, {});
    }

    TestClock clock;
    MessagePopup popup;
    QStringList log;
    // Declared after log and therefore destroyed before it, because the views that go down with
    // the navigator still write to the log.
    Navigator navigator;
};

TEST_F(NavigatorTest, ACoveredViewIsBuiltAnewUnlessKept)
{
    navigator.push(probe("B"));
    EXPECT_THAT(happenings(), ElementsAre("~A", "B opened"));
    active().setKeptWhenCovered(true);
    navigator.push(probe("C"));
    // There is no "~B" here, unlike the "~A" above, because B asked to be kept. It is therefore
    // uncovered later, whereas A has to be opened again.
    EXPECT_THAT(happenings(), ElementsAre("C opened"));
    navigator.pop();
    EXPECT_THAT(happenings(), ElementsAre("~C", "B uncovered with C"));
    navigator.pop();
    EXPECT_THAT(happenings(), ElementsAre("~B", "A opened with B"));
    navigator.replace(probe("D"));
    EXPECT_THAT(happenings(), ElementsAre("~A", "D opened"));
    navigator.pop();
    // A was the first view, and replacing it has put D on top of it: closing D builds A once more
    // and hands it D's return object.
    EXPECT_THAT(happenings(), ElementsAre("~D", "A opened with D"));
}

TEST_F(NavigatorTest, AViewOutlivesItsOwnCloseAndOnlyTheOutcomeIsBuilt)
{
    navigator.push(probe("B"));
    navigator.push(probe("C"));
    // B was covered before the clock settled, so it was not built at all and left no trace in the
    // log.
    EXPECT_THAT(happenings(), ElementsAre("~A", "C opened"));

    active().close();
    // The view closes when the clock settles, so it can still be called here. The second close has
    // no effect of its own, or B would have gone too and A would be the one opened.
    active().close();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(happenings(), ElementsAre("~C", "B opened with C"));
}

TEST_F(NavigatorTest, AWaitEndsByItselfWithAnError)
{
    int expired = 0;
    active().beginWait("Saving...", [&] { ++expired; });
    active().endWait();
    // The first wait was ended in time. Were it still running, it would expire here and make the
    // count below 2 instead of 1.
    clock.advance(30s);
    active().beginWait("Saving...", [&] { ++expired; });
    // The second wait is still on after 19 seconds and expires at 20.
    clock.advance(19s);
    EXPECT_TRUE(active().isBusy());
    clock.advance(1s);
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(active().isBusy() || active().strip()->isBusy());
    EXPECT_TRUE(active().strip()->isAlert());
}

TEST_F(NavigatorTest, AnEditorAsksBeforeChangesAreLeft)
{
    QStringList saved;
    navigator.push(viewOf<Editor>(&saved));
    clock.settle();
    auto &editor = dynamic_cast<Editor &>(*navigator.activeView());
    *editor.record = "new";

    editor.back();
    popup.dismiss();
    // Dismissing the question left the editor open with its changes, so going back asks again.
    editor.back();
    popup.accept();
    EXPECT_THAT(saved, ElementsAre("new"));
    // Saving does not leave the editor: the depth is still 2, and the next step back asks a third
    // time.
    EXPECT_EQ(navigator.depth(), 2);

    editor.back();
    popup.decline();
    EXPECT_THAT(saved, ElementsAre("new"));
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(NavigatorTest, ChangesOutliveTheAppsOwnNavigationAndAreAskedAboutByTheUsers)
{
    QStringList saved;
    navigator.push(viewOf<Editor>(&saved));
    clock.settle();
    const QPointer<View> editor = navigator.activeView();
    *dynamic_cast<Editor &>(*editor).record = "new";

    // No UserInput is in scope, so these calls ask nothing. The edited view stays in front, and
    // the depth stays at 2 with one view below it.
    navigator.replace(probe("B"));
    navigator.popToFirstView(probe("C"));
    navigator.reset(probe("D"));
    clock.settle();
    EXPECT_EQ(navigator.activeView(), editor.data());
    EXPECT_EQ(navigator.depth(), 2);

    {
        // Navigation counts as the user's while this object is in scope, so the same kind of reset
        // now opens the question.
        const UserInput input(nullptr);
        navigator.reset(probe("E"));
        navigator.push(probe("F"));
    }
    EXPECT_TRUE(popup.isOpen());
    popup.dismiss();
    clock.settle();
    // Dismissing the question drops both steps that waited for the answer, the reset as well as
    // the push.
    EXPECT_EQ(navigator.activeView(), editor.data());

    {
        const UserInput input(nullptr);
        navigator.reset(probe("E"));
        navigator.push(probe("F"));
    }
    popup.decline();
    happenings();
    EXPECT_FALSE(editor);
    EXPECT_EQ(active().title(), "F");
    // Declining carries out both steps in their order, so F lies on top of E and the edited view
    // is gone without a save.
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_THAT(saved, IsEmpty());
}

TEST_F(NavigatorTest, ARecordHasOneViewAndAnEditedOneComesForward)
{
    QStringList saved;
    const auto editorOf = [&](const QString &key) { return viewOf<RecordEditor>(&saved, key); };

    const auto open = [&](const QString &key) {
        navigator.push(editorOf(key));
        clock.settle();
        // A QPointer turns null when its view is destroyed, so comparing it later cannot touch a
        // dead object.
        return QPointer<View>(navigator.activeView());
    };
    open("scene 1");
    open("scene 2");
    const QPointer<View> again = open("scene 1");
    // The three are the first view and one view for each scene: opening scene 1 again did not add
    // a second view of it.
    EXPECT_EQ(navigator.depth(), 3);

    *dynamic_cast<Editor &>(*again).record = "new";
    open("scene 2");
    // With changes in it, the very same view returns to the front instead of being built anew.
    EXPECT_EQ(open("scene 1"), again);
    EXPECT_EQ(navigator.depth(), 3);
}

// What is opened over a record's view without a record of its own, such as a responder editor over its
// scene's, is a part of it: it goes with the view, or comes along on top of it while it holds changes.
TEST_F(NavigatorTest, APartGoesWithItsRecordsViewOrComesForwardWithIt)
{
    QStringList saved;
    const auto open = [&](ViewFactory factory) {
        navigator.push(std::move(factory));
        clock.settle();
        return QPointer<View>(navigator.activeView());
    };
    const auto edit = [](View *view) { *dynamic_cast<Editor &>(*view).record = "new"; };

    const QPointer<View> scene = open(viewOf<RecordEditor>(&saved, "scene 1"));
    edit(scene);
    const QPointer<View> part = open(viewOf<Editor>(&saved));
    EXPECT_EQ(open(viewOf<RecordEditor>(&saved, "scene 1")), scene);
    // The part had no changes, so it went when its scene came forward.
    EXPECT_TRUE(part.isNull());
    EXPECT_EQ(navigator.depth(), 2);

    const QPointer<View> edited = open(viewOf<Editor>(&saved));
    edit(edited);
    open(viewOf<RecordEditor>(&saved, "scene 2"));
    EXPECT_EQ(open(viewOf<RecordEditor>(&saved, "scene 1")), edited);
    // From the bottom these are the first view, scene 2, scene 1 and the edited part, which moved
    // together with its scene.
    EXPECT_EQ(navigator.depth(), 4);

    // Kept for its changes where the rest goes, a part keeps the view that it saves into.
    open(viewOf<RecordEditor>(&saved, "scene 3"));
    edit(open(viewOf<Editor>(&saved)));
    navigator.reset(probe("B"));
    clock.settle();
    // Of six views, the unchanged scene 2 goes. Scene 3 is unchanged too but stays, because the
    // edited part above it needs it.
    EXPECT_EQ(navigator.depth(), 5);
    navigator.pop();
    clock.settle();
    EXPECT_EQ(navigator.activeView()->recordKey(), "scene 3");
    navigator.pop();
    clock.settle();
    EXPECT_EQ(navigator.activeView(), edited);
}

} // namespace

/*
 * Runs the app against a simulated gateway and checks that an editor with unsaved changes outlives
 * navigation, layout changes and lost links, and that the user is asked before leaving it. Most of
 * these tests begin with editLivingRoom(), disturb the app, and end with expectEditStillOpen() or
 * a look at what the gateway stores. Editors are held in a QPointer, which turns null once the
 * view is destroyed, so it shows both survival and departure. The list fixtures further down check
 * that a list comes back with the opened row at its old place. Waits and settle() stand between an
 * action and its checks, because the app finishes its work later.
 */
#include "journeys/editors/EditorJourney.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "simulator/GeneratedHome.h"
#include "ui/views/Destinations.h"
#include "ui/views/EmptyView.h"
#include "ui/views/HomeView.h"
#include "ui/views/actions/EditActionView.h"
#include "ui/views/actions/conditions/EditConditionView.h"
#include "ui/views/actions/effects/EditEffectView.h"
#include "ui/views/areas/EditAreaView.h"
#include "ui/views/bindings/BindingsView.h"
#include "ui/views/scenes/EditSceneView.h"
#include "ui/views/settings/LocationSettingsView.h"

using testing::IsEmpty;
using testing::Not;

namespace {

/// The sample home, with the name of the living room being edited.
class NavigationJourney : public EditorJourney
{
protected:
    // Returns with "Den" typed but not saved, so the editor holds a change and the gateway still
    // has "Living Room". Callers put the address into a QPointer at once, since the plain
    // reference would dangle when a test closes the view.
    EditAreaView &editLivingRoom()
    {
        startInSampleHome();
        auto &editor = open<EditAreaView>(area("Living Room"));
        type("name_field", "Den");
        return editor;
    }

    // Takes the QPointer itself and not a view, so that a destroyed editor arrives as null instead
    // of as a dangling address.
    void expectEditStillOpen(const QPointer<View> &editor)
    {
        // ASSERT_TRUE returns from this helper alone; the calling test goes on. It keeps the
        // comparison below from matching a null editor with a null active view.
        ASSERT_TRUE(editor);
        EXPECT_EQ(app->contentActiveView(), editor.data());
        EXPECT_EQ(textOf("name_field"), "Den");
    }

    /// The edit reaches the gateway when saved.
    void saveTheEdit()
    {
        // The save only sends a request, so the requests have to finish before the gateway's copy
        // is read.
        tap("save_btn");
        finishRequests();
        EXPECT_TRUE(storedArea("Den"));
    }

    // isTablet() tells the layout that the test was started in and stays the same after a resize,
    // while Quenlith::IsTablet() follows the window. The result is therefore the same size however
    // often the window has changed.
    QSize otherLayout() const { return isTablet() ? PHONE_SIZE : TABLET_SIZE; }
};

// The settings are put over the home screen and taken off again by the app itself. The save at the
// end shows that the editor still works and is not merely alive.
TEST_P(NavigationJourney, TheAppsOwnWayHomeLeavesAnEditWithChangesOpen)
{
    const QPointer<View> editor = &editLivingRoom();
    app->pushOverHome(destinations::settings());
    settle();
    app->popToHome();
    settle();
    expectEditStillOpen(editor);
    saveTheEdit();
}

// The question is already open when the window changes, so the popup has to survive together with
// its editor. The Yes afterwards proves that the two are still connected: it is the editor's edit
// that gets saved.
TEST_P(NavigationJourney, AChangeOfLayoutKeepsTheEditorAndItsQuestion)
{
    const QPointer<View> editor = &editLivingRoom();
    tap("back_button");
    waitFor("Yes");
    resize(otherLayout());
    // Lets the delayed build of the new panes happen before anything is checked.
    clock.advance(200ms);
    settle();
    // Guards the test itself: had the layout not changed, the checks below would prove nothing.
    EXPECT_NE(Quenlith::IsTablet(), isTablet());
    expectEditStillOpen(editor);
    EXPECT_TRUE(app->messagePopup()->isOpen());
    screenshot("save-question-after-layout-change");

    tap("Yes");
    finishRequests();
    EXPECT_TRUE(storedArea("Den"));
}

// The panes of a new layout are built a moment after the resize: a Back key that comes between them
// still leaves the editor only through its question.
TEST_P(NavigationJourney, BackBeforeTheNewLayoutIsBuiltStillAsks)
{
    const QPointer<View> editor = &editLivingRoom();
    resize(otherLayout());
    // No settle() or clock step stands before this key, which puts it into the gap between the
    // resize and the new panes.
    press(Qt::Key_Escape);
    clock.advance(200ms);
    settle();
    // The early key may have opened the question or may have had no effect. Pressing again only
    // when no question is open brings both outcomes to the same state.
    if (!app->messagePopup()->isOpen())
        press(Qt::Key_Escape);
    expectEditStillOpen(editor);
    ASSERT_TRUE(app->messagePopup()->isQuestion());
    tap("No");
    finishRequests();
    // No drops the edit, and the null pointer shows that the view was destroyed and not just
    // hidden.
    EXPECT_FALSE(editor);
}

// The gateway is back before the cycle has spent its passes, so the app finds it again on its own.
TEST_P(NavigationJourney, AnEditWithChangesOutlivesAGatewayRestart)
{
    const QPointer<View> editor = &editLivingRoom();
    // The server goes offline before its links are closed, so the app's attempts to connect again
    // find no gateway and the strip stays up long enough to be checked.
    gateway.server.setOnline(false);
    gateway.server.closeLinks();
    clock.advance(500ms);
    settle();
    EXPECT_EQ(editor->strip()->text(), "Attempting connection...");
    EXPECT_TRUE(sees("Attempting connection..."));
    screenshot("edit-while-reconnecting");

    gateway.server.setOnline(true);
    // Nothing is tapped here: the link has to come back by the app's own attempts.
    waitUntil([&] { return communications().IsConnected(); });
    finishRequests();
    // Five more seconds give a late change of view the time to happen, such as a fall back to the
    // list of gateways, which the checks below rule out.
    clock.advance(5s);
    expectEditStillOpen(editor);
    EXPECT_FALSE(sees("Attempting connection..."));
    EXPECT_FALSE(sees("My Gateways"));
    screenshot("edit-after-restart");
    // Saving over the new link shows that the editor is not tied to the one that was lost.
    saveTheEdit();
}

// The home screen beside the editor would tell the same: the tablet shows it in one strip.
TEST_P(NavigationJourney, BothPanesTellOfTheGatewayInOneStrip)
{
    const QPointer<View> editor = &editLivingRoom();
    gateway.server.setOnline(false);
    gateway.server.closeLinks();
    clock.advance(500ms);
    settle();
    const QString text = "Attempting connection...";
    EXPECT_EQ(editor->strip()->text(), text);
    // Counts whole texts on screen, so 1 means that exactly one strip tells it in either layout.
    // The joined list is printed only when the check fails.
    EXPECT_EQ(texts().count(text), 1) << texts().join(" | ").toStdString();
    screenshot("one-strip");

    // Once the editor's strip has gone, the home screen's says it again.
    editor->strip()->hide();
    // The home screen's strip needs a moment to take over after the editor's strip is hidden.
    clock.advance(1s);
    settle();
    // On the tablet the home screen stands beside the editor and now shows the text, which gives
    // 1. On the phone the editor covers it, which gives 0.
    EXPECT_EQ(texts().count(text), isTablet() ? 1 : 0);
}

// Each case opens one kind of editor and changes one thing in it; the loop then puts all of them
// through the same navigation and resizes. A new kind of editor needs only a new row in the table.
TEST_P(NavigationJourney, EveryEditorKeepsItsChangeThroughTheAppsOwnNavigation)
{
    // Is evaluated when a case runs, not when the table is built. The wizards are loaded between
    // the two, and first() needs a list that is not empty.
    const auto firstWizard = [] { return communications().getActions().value().first(); };
    struct Case
    {
        const char *editor;
        // Has to leave the editor as the active content view with a change in it; the loop asserts
        // this before it goes on.
        std::function<void()> openAndChange;
    };
    // The comma in the one-line lambdas is the operator, which finishes the opening before the
    // typing starts.
    const Case cases[] = {
        {"area", [&] { open<EditAreaView>(area("Living Room")), type("name_field", "Den"); }},
        {"device", [&] { editDevice("Floor lamp"), type("name_tf", "Reading lamp"); }},
        {"wizard", [&] { open<EditActionView>(firstWizard()), type("action_name", "Dusk"); }},
        {"condition",
         [&] {
             auto &editor = open<EditConditionView>(firstWizard(), std::nullopt);
             choose("device_list", "Outdoor temperature");
             // The picker is asked for its states after the device has been chosen. value(0) takes
             // the first one and gives an empty string for an empty list, where an index would
             // assert.
             choose("sel_dev_states", editor.picker()->stateNames().value(0));
         }},
        {"effect",
         [&] {
             auto &editor = open<EditEffectView>(firstWizard(), std::nullopt);
             choose("device_list", "Siren");
             // Takes the first state whose name contains "Fire", wherever it stands in the list.
             choose("sel_dev_states", editor.picker()->stateNames().filter("Fire").value(0));
         }},
        {"scene",
         [&] {
             open<EditSceneView>(communications().getScenes().value().first());
             type("scene_name", "Lights out");
         }},
        {"links",
         [&] {
             auto &links =
                 open<BindingsView>(DeviceDescriptorManager::Instance().extendDevice(device("Floor lamp")));
             finishRequests();
             // Read once the view's requests are through. The same name serves twice: to choose
             // the source and to find the new link's row.
             const QString source = links.sourceItems().value(0);
             tap("add_binding_button");
             tap("source_btn");
             choose("source_ep_list", source);
             tap("ep_select_btn");
             tap("add_binding_button");
             // The row is named by its source and a target that is still unset. For a source
             // called "A" the path reads "A to -None- > target_btn", the button inside that row.
             tap(source + " to -None- > target_btn");
             choose("device_list", links.targetPicker()->deviceNames().value(0));
             tap("comp_select_btn");
         }},
        {"location settings",
         [&] {
             open<LocationSettingsView>();
             finishRequests();
             type("time_zone_tf", "-06:00");
         }},
        {"gateway connection",
         [&] {
             // Reached as a user would, through the settings and the row of the gateway called
             // "Home".
             app->pushOverHome(destinations::settings());
             settle();
             tap("server_list > Home");
             type("server_name_ti", "Cottage");
         }},
    };
    startInSampleHome();
    // The wizard, condition, effect and scene cases take the first entry of these lists, so both
    // are fetched and awaited before the loop.
    communications().getActions(true);
    communications().getScenes(true);
    finishRequests();
    for (const auto &[name, openAndChange] : cases) {
        SCOPED_TRACE(name);
        openAndChange();
        const QPointer<View> editor = app->contentActiveView();
        // Checks the starting point: an editor that held no change could be dropped rightly, and
        // its case would test nothing.
        ASSERT_TRUE(editor && editor->holdsChanges());
        // Holds all texts of the pane and not just the changed field, so the comparison after the
        // navigation also notices other content that was lost or reset.
        const QStringList shown = texts("content_pane");

        app->popToHome();
        // Resets the stack directly to its root view, which differs by layout: EmptyView in the
        // tablet's content pane, HomeView on the phone.
        app->ContentViewNavigator()->reset(isTablet() ? viewOf<EmptyView>() : viewOf<HomeView>());
        settle();
        resize(otherLayout());
        settle();
        // Goes back to the first layout, since the texts were taken there and may be compared only
        // with the same layout.
        resize(isTablet() ? TABLET_SIZE : PHONE_SIZE);
        clock.advance(200ms);
        settle();
        ASSERT_TRUE(editor);
        EXPECT_EQ(app->contentActiveView(), editor.data());
        EXPECT_TRUE(editor->holdsChanges());
        EXPECT_EQ(texts("content_pane"), shown);

        // Leaves the editor without its question, so that the next case starts without it. The
        // null pointer then shows that nothing keeps the view alive.
        app->popContentView();
        finishRequests();
        EXPECT_FALSE(editor);
    }
}

// A wizard's editor lives on beneath the editor of one of its conditions.
TEST_P(NavigationJourney, AWizardEditorComesBackWithItsEditOrElseTheGatewaysName)
{
    startInSampleHome();
    communications().getActions(true);
    finishRequests();
    // A copy, because the list it comes from is fetched again during the test.
    const Action wizard = communications().getActions().value().first();
    open<EditActionView>(wizard);
    finishRequests();
    // Covers the wizard's editor with a condition's, fetches the wizards again while it is
    // covered, and comes back. The ASSERTs inside leave the lambda only, not the test.
    const auto visitCondition = [&] {
        tap("condition_summary");
        finishRequests();
        ASSERT_TRUE(isShowing("EditConditionView"));
        communications().getActions(true);
        finishRequests();
        // On the tablet the path is narrowed to the content pane, so that a back button in the
        // other pane is not taken.
        tap(isTablet() ? "content_pane > back_button" : "back_button");
        finishRequests();
        ASSERT_TRUE(isShowing("EditActionView"));
    };

    // Renames the wizard at the gateway without the app's doing. The editor holds no change yet,
    // so it has to take over "Garden path", and that must not count as an edit.
    gateway.home.wizards.find(quint16(wizard.actionID))->name = "Garden path";
    visitCondition();
    EXPECT_EQ(textOf("action_name"), "Garden path");
    EXPECT_FALSE(app->contentActiveView()->holdsChanges());

    // The same visit again, now with a typed name: the fetch brings "Garden path" once more, but
    // "Dusk" has to stay and still count as a change.
    type("action_name", "Dusk");
    visitCondition();
    EXPECT_EQ(textOf("action_name"), "Dusk");
    EXPECT_TRUE(app->contentActiveView()->holdsChanges());
}

// Instantiated for the tablet only, where the tabs and lists stay within reach beside an open
// editor.
class TabletNavigationJourney : public NavigationJourney
{};

TEST_P(TabletNavigationJourney, ATabPickAsksBeforeTheEditIsLeft)
{
    const QPointer<View> editor = &editLivingRoom();
    tap("scenes_tab");
    EXPECT_TRUE(sees("Do you want to save changes made to this area?"));
    screenshot("tab-pick-asks");
    // Close cancels the whole pick: the edit stays, and the areas are still shown instead of the
    // scenes.
    tap("Close");
    expectEditStillOpen(editor);
    EXPECT_TRUE(sees("tile_group"));
    EXPECT_FALSE(sees("scenes_list"));

    tap("wizards_tab");
    tap("No");
    EXPECT_FALSE(editor);
    // With the editor gone the content pane falls back to its empty view, and the gateway has kept
    // the old name.
    EXPECT_TRUE(app->contentActiveView()->inherits("EmptyView"));
    EXPECT_TRUE(storedArea("Living Room"));
}

// The tab that the user picked belongs to the tablet's panes: on the phone the answer only leaves the editor.
TEST_P(TabletNavigationJourney, AQuestionOfATabPickIsAnsweredInTheNewLayout)
{
    const QPointer<View> editor = &editLivingRoom();
    tap("wizards_tab");
    waitFor("No");
    // The window shrinks to the phone while the question is open, so the answer comes in a layout
    // without the pane that raised it.
    resize(PHONE_SIZE);
    clock.advance(200ms);
    settle();
    expectEditStillOpen(editor);
    ASSERT_TRUE(app->messagePopup()->isOpen());

    tap("No");
    finishRequests();
    EXPECT_FALSE(editor);
    EXPECT_TRUE(isShowing("HomeView"));
    EXPECT_TRUE(storedArea("Living Room"));
}

// Goes through the three answers to one question. Close keeps editor and link, No switches and
// leaves "Living Room" stored, Yes saves "Den" first and then switches.
TEST_P(NavigationJourney, AGatewaysSwitchAsksBeforeTheEditIsLeftAndGoesOnUnlessCancelled)
{
    struct Case
    {
        const char *answer;
        const char *storedName; ///< Null where the edit stays open and the switch is not made.
    };
    for (const auto &[answer, storedName] :
         {Case{"Close", nullptr}, Case{"No", "Living Room"}, Case{"Yes", "Den"}}) {
        SCOPED_TRACE(answer);
        const QPointer<View> editor = &editLivingRoom();
        app->pushOverHome(destinations::settings());
        settle();
        // Forgets the login made at the start, so that a Sys_Authenticate found later can come
        // only from the switch.
        gateway.server.forgetRequests();
        tap("Use Home");
        EXPECT_TRUE(sees("Do you want to save changes made to this area?"));
        tap(answer);
        finishRequests();
        if (!storedName) {
            expectEditStillOpen(editor);
            EXPECT_TRUE(communications().IsConnected());
            EXPECT_THAT(gateway.server.requests("Sys_Authenticate"), IsEmpty());
            continue;
        }
        // Being connected proves little alone, as the old link may still be up; the login checked
        // below shows that a new one was made.
        waitUntil([&] { return !editor && communications().IsConnected(); });
        finishRequests();
        EXPECT_THAT(gateway.server.requests("Sys_Authenticate"), Not(IsEmpty()));
        EXPECT_TRUE(storedArea(storedName));
        EXPECT_TRUE(sees("Areas"));
        EXPECT_FALSE(sees("My Gateways"));
    }
}

// The Back key leaves the settings beside the editor, whatever has the focus: the way home that follows
// asks the editor first, though the focus is in it.
TEST_P(TabletNavigationJourney, BackFromTheSettingsBesideAnEditorAsksTheEditorFirst)
{
    const QPointer<View> editor = &editLivingRoom();
    app->pushOverHome(destinations::settings());
    settle();
    // Puts the focus into the editor, so that the key is pressed where the editor could have taken
    // it for itself.
    tap("name_field");
    press(Qt::Key_Escape);
    EXPECT_TRUE(sees("Do you want to save changes made to this area?"));
    tap("Close");
    expectEditStillOpen(editor);

    // A cancelled question is not used up: the next Back asks again, and this time Yes saves and
    // leaves.
    press(Qt::Key_Escape);
    tap("Yes");
    finishRequests();
    EXPECT_FALSE(editor);
    EXPECT_TRUE(storedArea("Den"));
}

TEST_P(TabletNavigationJourney, AnotherWizardIsOpenedOnceTheEditorsHaveAsked)
{
    startInSampleHome();
    tap("wizards_tab");
    waitFor("Path lights at dusk");
    tap("Path lights at dusk");
    const QPointer<View> first = app->contentActiveView();
    ASSERT_TRUE(first && first->inherits("EditActionView"));
    type("action_name", "Path lights");

    tap("Weekday wake-up");
    EXPECT_TRUE(app->messagePopup()->isOpen());
    tap("Close");
    // The same view object has to be active, not a new editor that was opened on the same wizard.
    EXPECT_EQ(app->contentActiveView(), first.data());
    EXPECT_EQ(textOf("action_name"), "Path lights");

    tap("Weekday wake-up");
    tap("No");
    EXPECT_FALSE(first);
    EXPECT_EQ(textOf("action_name"), "Weekday wake-up");

    // A condition's editor asks its own question, then the wizard's editor beneath it asks.
    type("action_name", "Wake-up");
    tap("condition_summary");
    type("condition_name", "Early");
    tap("Path lights at dusk");
    EXPECT_TRUE(app->contentActiveView()->inherits("EditConditionView"));
    // The first No closes only the condition's editor. That uncovers the wizard's editor, whose
    // own change raises the second question before the tapped wizard opens.
    tap("No");
    EXPECT_TRUE(app->contentActiveView()->inherits("EditActionView"));
    EXPECT_TRUE(app->messagePopup()->isOpen());
    tap("No");
    EXPECT_EQ(textOf("action_name"), "Path lights at dusk");
}

TEST_P(TabletNavigationJourney, OneEditorOfARecordAndNoneOlderThanItsSave)
{
    startInSampleHome();
    tap("scenes_tab");
    waitFor("scenes_list > Dinner");
    for (const char *scene : {"Good night", "Dinner", "Good night"})
        tap("scenes_list > " + QString(scene));
    // Three taps but two scenes: the root view, "Dinner" and "Good night" make 3. A second editor
    // for "Good night" would make it 4.
    EXPECT_EQ(app->ContentViewNavigator()->depth(), 3);

    type("scene_name", "Lights out");
    tap("save_btn");
    finishRequests();
    // Walks back through the stack to the root. Each editor met on the way must be a scene's, and
    // none may still carry the name from before the save.
    while (!app->contentActiveView()->inherits("EmptyView")) {
        const auto *scene = qobject_cast<EditSceneView *>(app->contentActiveView());
        ASSERT_TRUE(scene);
        EXPECT_NE(scene->scene().scnName, "Good night");
        tap("back_button");
    }
    EXPECT_TRUE(sees("scenes_list > Lights out"));
}

class LongListJourney : public Journey
{
protected:
    // The home is installed while the fixture is built, before a test connects the app, so the 500
    // devices are there from the first fetch.
    LongListJourney() { sim::installGeneratedHome(gateway, {.devices = 500}); }
};

// One row is opened by tap and one by keyboard. Both must come back at the same height with the
// focus, but only the keyboard's row may show it.
TEST_P(LongListJourney, ComingBackShowsTheOpenedRowWhereItWasWithTheFocus)
{
    startConnected();
    openArea();
    struct Visit
    {
        QString row;
        bool byKeyboard;
    };
    for (const auto &[name, byKeyboard] : {Visit{"Light 095", false}, Visit{"Light 140", true}}) {
        SCOPED_TRACE(name.toStdString());
        showDevice(name);
        QQuickItem &row = find("device_list > " + name);
        // Kept as a number, because the list may replace the row's item while it is covered;
        // afterwards the row is found anew through the focus.
        const qreal rowY = row.mapToScene({}).y();
        if (byKeyboard) {
            // The focus reason matters: given as by Tab, the focus counts as the keyboard's and is
            // drawn, which showsFocus() checks after the way back.
            row.forceActiveFocus(Qt::TabFocusReason);
            press(Qt::Key_Return);
        } else {
            tap("device_list > " + name);
        }
        finishRequests();
        ASSERT_FALSE(sees("device_list"));

        if (byKeyboard)
            press(Qt::Key_Escape);
        else
            tap(isTablet() ? "content_pane > back_button" : "back_button");
        finishRequests();
        ASSERT_TRUE(sees("device_list > " + name));
        QQuickItem *focus = window().activeFocusItem();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->property("text").toString(), name);
        EXPECT_EQ(focus->mapToScene({}).y(), rowY);
        EXPECT_EQ(showsFocus(), byKeyboard);
    }
    screenshot("long-list-after-back");
}

// Rows that went away above it while it was covered don't shift the opened row out of its place.
TEST_P(LongListJourney, TheOpenedRowKeepsItsPlaceWhenRowsAboveItGo)
{
    startConnected();
    openArea();
    showDevice("Light 140");
    const qreal rowY = find("device_list > Light 140").mapToScene({}).y();
    tap("device_list > Light 140");
    finishRequests();
    ASSERT_FALSE(sees("device_list"));

    // The addresses are collected first and the devices removed afterwards, so nothing is removed
    // during the walk over the devices.
    QList<quint16> above;
    for (const sim::Device *device : gateway.devices()) {
        if (device->node.name == "Light 138" || device->node.name == "Light 139")
            above.append(device->node.address);
    }
    for (const quint16 address : above)
        gateway.removeDevice(address);
    finishRequests();
    tap(isTablet() ? "content_pane > back_button" : "back_button");
    finishRequests();
    ASSERT_TRUE(sees("device_list > Light 140"));
    QQuickItem *focus = window().activeFocusItem();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->property("text").toString(), "Light 140");
    // With two rows fewer above it, the row can keep its height on screen only if the list's
    // scroll position has moved along.
    EXPECT_EQ(focus->mapToScene({}).y(), rowY);
}

/// On the phone each list lies beneath what its rows open.
class PhoneLongListJourney : public Journey
{
protected:
    PhoneLongListJourney()
    {
        sim::installGeneratedHome(gateway, {.devices = 40, .areas = 40, .wizards = 40, .scenes = 40});
    }
};

TEST_P(PhoneLongListJourney, EveryListShowsTheOpenedRowAgainWithTheFocus)
{
    startConnected();
    struct Case
    {
        const char *tab;
        QString row;
    };
    for (const auto &[tab, row] :
         {Case{"areas_tab", "tile_group > Room 030"}, Case{"scenes_tab", "scenes_list > Scene 030"},
          Case{"wizards_tab", "actions_list > Wizard 030"}}) {
        SCOPED_TRACE(row.toStdString());
        tap(tab);
        finishRequests();
        const qreal rowY = find(row).mapToScene({}).y();
        tap(row);
        finishRequests();
        ASSERT_FALSE(sees(row));

        tap("back_button");
        finishRequests();
        ASSERT_TRUE(sees(row));
        QQuickItem *focus = window().activeFocusItem();
        ASSERT_TRUE(focus);
        // Compares the items themselves: the focus has to be on the row and not on something
        // inside it.
        EXPECT_EQ(focus, &find(row));
        EXPECT_EQ(focus->mapToScene({}).y(), rowY);
    }
}

/// The sample home, whose rows have many heights.
class ListPlaceJourney : public Journey
{
protected:
    /// The list's first row on screen and how far above the list's top it begins.
    std::pair<int, double> placeOf(const QString &list)
    {
        QQuickItem &view = find(list);
        const double top = view.property("contentY").toDouble();
        int index = -1;
        // Looks up the row at the middle of the list's width. The top margin is added because an
        // unscrolled list begins with a negative contentY: at a margin of 8 it is -8, and -8 + 8 =
        // 0 hits the first row.
        QMetaObject::invokeMethod(&view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, view.width() / 2),
                                  Q_ARG(qreal, top + view.property("topMargin").toDouble()));
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(&view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        // With contentY 130 and a row that begins at 100 the distance is 30. Without a row it is
        // infinite, which no real place can equal.
        return {index, row ? top - row->y() : qInf()};
    }
};

// Rows are placed by their heights only as they come: a list put back before it had them comes back a
// little lower each time.
TEST_P(ListPlaceJourney, AListComesBackWhereItWasEveryTime)
{
    startInSampleHome();
    struct Case
    {
        QString tab;  ///< Or the area whose device list to open.
        QString list; ///< The list, as it was left.
        QString row;
    };
    // The tablet keeps wizards and scenes beside what they open, so there only device lists are
    // covered and come back.
    const QList<Case> cases = isTablet() ? QList<Case>{{"Bedroom", "device_list", "Dresser lamp"},
                                                       {"Living Room", "device_list", "Wall sconces"},
                                                       {"Garden", "device_list", "Fountain"}}
                                         : QList<Case>{{"wizards_tab", "actions_list", "Coffee maker safety"},
                                                       {"scenes_tab", "scenes_list", "Good night"},
                                                       {"Bedroom", "device_list", "Dresser lamp"}};
    for (const auto &[tab, list, row] : cases) {
        SCOPED_TRACE(row.toStdString());
        if (tab.endsWith("_tab")) {
            tap(tab);
            finishRequests();
        } else {
            // On the phone an earlier case may have left another tab open, and areas can be picked
            // only on their own tab.
            if (!isTablet())
                tap("areas_tab");
            openArea(tab);
            showDevice(row);
        }
        // Taken once, before the first visit. Measuring anew at each visit would hide a small
        // shift that adds up over the four.
        const auto place = placeOf(list);
        for (int visit = 0; visit < 4; ++visit) {
            SCOPED_TRACE(visit);
            tap(list + " > " + row);
            finishRequests();
            ASSERT_FALSE(sees(list));
            tap(isTablet() ? "content_pane > back_button" : "back_button");
            finishRequests();
            EXPECT_EQ(placeOf(list), place);
        }
        if (!isTablet() && !tab.endsWith("_tab"))
            tap("back_button");
    }
}

IN_BOTH_LAYOUTS(NavigationJourney);
IN_BOTH_LAYOUTS(ListPlaceJourney);
IN_BOTH_LAYOUTS(LongListJourney);
// A derived fixture does not inherit the tests of its base, so those of NavigationJourney are not
// repeated here.
IN_LAYOUT(TabletNavigationJourney, Tablet);
IN_LAYOUT(PhoneLongListJourney, Phone);

} // namespace

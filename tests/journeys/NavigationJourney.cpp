#include "journeys/editors/EditorJourney.h"
#include "shared/controllers/CommunicationsController.h"
#include "simulator/GeneratedHome.h"
#include "ui/views/Destinations.h"
#include "ui/views/EmptyView.h"
#include "ui/views/actions/EditActionView.h"
#include "ui/views/areas/EditAreaView.h"
#include "ui/views/scenes/EditSceneView.h"

namespace {

/// The sample home, with the name of the living room being edited.
class NavigationJourney : public EditorJourney
{
protected:
    EditAreaView &editLivingRoom()
    {
        startInSampleHome();
        auto &editor = open<EditAreaView>(area("Living Room"));
        type("name_field", "Den");
        return editor;
    }

    void expectEditStillOpen(const QPointer<View> &editor)
    {
        ASSERT_TRUE(editor);
        EXPECT_EQ(app->contentActiveView(), editor.data());
        EXPECT_EQ(textOf("name_field"), "Den");
    }

    /// The edit reaches the gateway when saved.
    void saveTheEdit()
    {
        tap("save_btn");
        finishRequests();
        EXPECT_TRUE(storedArea("Den"));
    }

    QSize otherLayout() const { return isTablet() ? PHONE_SIZE : TABLET_SIZE; }
};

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

TEST_P(NavigationJourney, AChangeOfLayoutKeepsTheEditorAndItsQuestion)
{
    const QPointer<View> editor = &editLivingRoom();
    tap("back_button");
    waitFor("Yes");
    resize(otherLayout());
    clock.advance(200ms);
    settle();
    EXPECT_NE(Quenlith::IsTablet(), isTablet());
    expectEditStillOpen(editor);
    EXPECT_TRUE(app->messagePopup()->isOpen());
    screenshot("save-question-after-layout-change");

    tap("Yes");
    finishRequests();
    EXPECT_TRUE(storedArea("Den"));
}

class TabletNavigationJourney : public NavigationJourney
{};

TEST_P(TabletNavigationJourney, AnEditWithChangesOutlivesAGatewayRestart)
{
    const QPointer<View> editor = &editLivingRoom();
    gateway.server.setOnline(false);
    gateway.server.closeLinks();
    clock.advance(500ms);
    EXPECT_TRUE(sees("menu_pane > My Gateways"));
    gateway.server.setOnline(true);
    waitUntil([&] { return communications().IsConnected(); });
    finishRequests();
    clock.advance(5s);
    expectEditStillOpen(editor);
    screenshot("edit-after-restart");
    saveTheEdit();
}

TEST_P(TabletNavigationJourney, ATabPickAsksBeforeTheEditIsLeft)
{
    const QPointer<View> editor = &editLivingRoom();
    tap("scenes_tab");
    EXPECT_TRUE(sees("Do you want to save changes made to this area?"));
    screenshot("tab-pick-asks");
    tap("Close");
    expectEditStillOpen(editor);

    tap("wizards_tab");
    tap("No");
    EXPECT_FALSE(editor);
    EXPECT_TRUE(app->contentActiveView()->inherits("EmptyView"));
    EXPECT_TRUE(storedArea("Living Room"));
}

TEST_P(TabletNavigationJourney, AGatewaysSwitchAsksBeforeTheEditIsLeft)
{
    const QPointer<View> editor = &editLivingRoom();
    app->pushOverHome(destinations::settings());
    settle();
    gateway.server.forgetRequests();
    tap("Use Home");
    EXPECT_TRUE(sees("Do you want to save changes made to this area?"));
    tap("Close");
    finishRequests();
    expectEditStillOpen(editor);
    EXPECT_TRUE(communications().IsConnected());

    tap("Use Home");
    tap("No");
    waitUntil([&] { return !editor && communications().IsConnected(); });
    EXPECT_TRUE(storedArea("Living Room"));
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
    EXPECT_EQ(app->ContentViewNavigator()->depth(), 3);

    type("scene_name", "Lights out");
    tap("save_btn");
    finishRequests();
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
    LongListJourney() { sim::installGeneratedHome(gateway, {.devices = 500}); }
};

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
        const qreal rowY = row.mapToScene({}).y();
        if (byKeyboard) {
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

IN_BOTH_LAYOUTS(NavigationJourney);
IN_BOTH_LAYOUTS(LongListJourney);
IN_LAYOUT(TabletNavigationJourney, Tablet);

} // namespace

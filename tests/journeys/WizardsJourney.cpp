/*
 * Takes the list of wizards and the editors of wizards, conditions and effects through building,
 * switching, reordering and deleting, also when the gateway refuses, stays silent or is gone. A
 * test shapes gateway.home before the app starts, so that the app's first reading finds it, then
 * acts on the screen and compares the screen with what the gateway holds. Much here rests on one
 * rule: a new wizard is stored as soon as its first item's editor is asked for, so each way out
 * has to keep it or remove it again. Requests are counted where the end state alone could hide a
 * repeated or needless one.
 */
#include "journeys/AutomationJourney.h"
#include "shared/controllers/CacheManager.h"
#include "shared/controllers/gateway/GatewayConnection.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "ui/AppWindow.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/actions/EditActionView.h"
#include "ui/views/actions/Wizards.h"
#include "ui/views/settings/ConnectionProgress.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands in the mode of an effect, the field between its name and its address.
constexpr quint8 CLUSTER_COMMAND = 0x12;
// No device of this fixture has this address; they have 5 and 6.
constexpr quint16 GONE = 0x7777;

// Counts the seconds in the local time zone, so an expected time matches what was chosen on the
// screen wherever the test runs. The year is fixed to the one that the fixture calls today.
quint32 localTime(int month, int day, int hour, int minute)
{
    return quint32(QDateTime({2025, month, day}, {hour, minute}).toSecsSinceEpoch());
}

/// A home with a lamp, a dimmer and the wizard "Evening". Today is 12 March 2025.
class WizardsJourney : public AutomationJourney
{
protected:
    // Fills the gateway before any app is started. On the screen the wizard reads: at 7:05 PM, or
    // when the dimmer's level is above 50%, switch the lamp after 90 seconds. The logic 1 of "Dim"
    // is the "Or" of its row, and the level 127 of 255 is the 50%.
    WizardsJourney()
    {
        gateway.addDevice({.address = LAMP, .model = "QK-Switch", .name = "Lamp"});
        gateway.addDevice({.address = DIMMER, .model = "QK-Dimmer", .name = "Dimmer"});
        gateway.home.wizards.add(
            {.name = "Evening",
             .conditions = {{.name = "Seven", .timeType = 1, .startTime = localTime(3, 31, 19, 5)},
                            {.name = "Dim",
                             .logic = 1,
                             .type = 1,
                             .address = DIMMER,
                             .endpoint = 1,
                             .cluster = 8,
                             .value = {0x20, 127},
                             .startTime = localTime(3, 1, 8, 0),
                             .comparison = 2}},
             .effects = {{0, "Light", CLUSTER_COMMAND, LAMP, 1, 6, 1, {}, 90}}});
    }

    // Refers to the gateway's own wizard, so assigning to it changes what the app reads next. The
    // index is not checked: callers assert the size first where it may be wrong.
    sim::Wizard &wizard(int index = 0) { return gateway.home.wizards.begin()[index]; }
    sim::Condition &condition(int index) { return wizard().conditions.begin()[index]; }
    sim::Effect &effect(int index = 0) { return wizard().effects.begin()[index]; }

    // Also the way to begin again: tests that loop change the gateway and then call it for every
    // pass.
    void showList()
    {
        startConnected();
        tap("wizards_tab");
        rest();
    }

    void openEvening()
    {
        showList();
        tap("Evening");
    }

    void addWizard()
    {
        tap("home > menu_callout");
        tap("Add a Wizard");
    }

    /// With no wizards yet, a new one named `name` and the editor of its first condition.
    void openFirstConditionOfNewWizard(const QString &name)
    {
        // Cleared before the start, so the app never sees "Evening" and the first free names end
        // in _1.
        gateway.home.wizards.clear();
        showList();
        addWizard();
        type("action_name", name);
        tap("New condition");
        waitFor("Condition: New Condition_1");
    }

    /// The empty state says it, and the strip does not say it again.
    void expectEmpty()
    {
        EXPECT_TRUE(sees("No wizards yet"));
        EXPECT_FALSE(sees("There are no wizards configured."));
    }

    /// A name of blanks alone is no name: nothing is sent.
    void refuseBlankNames(const QString &field, const QString &message)
    {
        for (const QString blank : {"", "   "}) {
            type(field, blank);
            tap("save_btn");
            expectMessage("Data mising", message);
        }
        // Gives a request sent by mistake the time to arrive, so that the caller's check for an
        // empty list means something.
        finishRequests();
    }

    // The cast gives null for any other view, and also when there is none.
    bool showsWizardEditor() { return dynamic_cast<EditActionView *>(app->contentActiveView()); }

    static constexpr quint16 LAMP = 5;
    static constexpr quint16 DIMMER = 6;
};

// Builds a wizard with two conditions and an effect by hand and compares every item with the exact
// fields that the gateway stored.
TEST_P(WizardsJourney, BuildsAWizardFromNothing)
{
    gateway.home.wizards.clear();
    showList();
    expectEmpty();
    screenshot("wizards-none");

    addWizard();
    EXPECT_TRUE(sees("Wizard: New Wizard_1"));
    screenshot("wizard-new");
    // Looks like markup on purpose: the title has to show the name as it was typed.
    type("action_name", "Porch <b>");
    // The wizard is stored here already, under the name typed above, since a condition can only be
    // added to a wizard that the gateway holds.
    tap("New condition");
    waitFor("Condition: New Condition_1");
    choose("type_spinner", "Time window");
    choose("window_cent_time > Hour", "6");
    choose("window_cent_time > Minute", "45");
    choose("window_cent_time > AM/PM", "PM");
    choose("window_offsetpicker > hours_spinner", "2");
    screenshot("condition-window");
    tap("label_days_repeat");
    // Every day is chosen at first, so these two taps take the weekend out. The five weekdays that
    // stay are the five low bits, 31.
    tap("Sat");
    tap("Sun");
    screenshot("condition-days");
    tap("done_button");
    EXPECT_TRUE(sees("Weekdays"));
    tap("start_date");
    // Only the month is changed; the day stays at today's 12.
    choose("Month", "Apr");
    screenshot("condition-date");
    tap("done_button");
    EXPECT_TRUE(sees("Next: 12 Apr 2025"));
    save();

    EXPECT_TRUE(sees("Wizard: Porch <b>"));
    tap("New condition");
    choose("device_list", "Lamp");
    choose("sel_dev_states", "Switch Is Off");
    save();
    tap("New effect");
    choose("device_list", "Dimmer");
    choose("sel_dev_states", "Change Level");
    slide("component_holder", 1);
    tap("No delay");
    choose("minutes_spinner", "1");
    choose("seconds_spinner", "30");
    screenshot("effect-delay");
    tap("done_button");
    EXPECT_TRUE(sees("1 minute 30 seconds"));
    screenshot("effect-level");
    save();

    ASSERT_EQ(gateway.home.wizards.size(), 1);
    EXPECT_EQ(wizard().name, "Porch <b>");
    EXPECT_TRUE(wizard().active);
    ASSERT_EQ(wizard().conditions.size(), 2);
    // The gateway gives the id, so it is taken from the item itself. 6:45 PM becomes 18:45, and
    // the window of 2 hours becomes 7200 seconds.
    EXPECT_EQ(condition(0), (sim::Condition{.id = condition(0).id,
                                            .name = "New Condition_1",
                                            .timeType = 12,
                                            .startTime = localTime(4, 12, 18, 45),
                                            .offsetTime = 7200,
                                            .days = 31}));
    // A device condition uses no time of its own here, so its start time is taken over from the
    // item rather than checked.
    EXPECT_EQ(condition(1), (sim::Condition{.id = condition(1).id,
                                            .name = "New Condition_2",
                                            .type = 1,
                                            .address = LAMP,
                                            .endpoint = 1,
                                            .cluster = 6,
                                            .value = {0x10, 0},
                                            .startTime = condition(1).startTime}));
    // Slid to its end, the level is 100% on the screen and 255 in the first argument. 1 minute 30
    // seconds are the delay of 90.
    ASSERT_EQ(wizard().effects.size(), 1);
    EXPECT_EQ(
        effect(),
        (sim::Effect{effect().id, "New Effect_1", CLUSTER_COMMAND, DIMMER, 1, 8, 4, {255, 255, 255}, 90}));
    EXPECT_EQ(textOf("effect_summary"), "After 1 minute 30 seconds, Change Level to 100% on Dimmer");
}

// Each item's editor comes back to the new wizard, which the gateway holds from its first item on.
TEST_P(WizardsJourney, TheItemsOfANewWizardComeBackToIt)
{
    gateway.home.wizards.clear();
    showList();
    addWizard();
    tap("New condition");
    waitFor("Condition: New Condition_1");
    choose("device_list", "Lamp");
    choose("sel_dev_states", "Switch Is Off");
    save();
    ASSERT_TRUE(showsWizardEditor());
    EXPECT_TRUE(sees("Wizard: New Wizard_1"));
    ASSERT_EQ(gateway.home.wizards.size(), 1);
    EXPECT_EQ(wizard().conditions.size(), 1);
    EXPECT_EQ(texts("conditions_list").filter("Lamp").size(), 1);
    screenshot("wizard-first-condition");

    tap("New effect");
    waitFor("Effect: New Effect_1");
    save();
    ASSERT_TRUE(showsWizardEditor());
    EXPECT_TRUE(sees("effects_list > New Effect_1"));
    EXPECT_EQ(wizard().effects.size(), 1);
    // The effect was added to the wizard that the condition had stored, not to a second one.
    EXPECT_THAT(sent("Action_AddAction"), testing::SizeIs(1));
}

// The gateway is given the wizard only so that its first item can be added to it.
TEST_P(WizardsJourney, ANewWizardLeftWithoutItemsIsRemovedAgain)
{
    gateway.home.wizards.clear();
    showList();
    addWizard();
    tap("New condition");
    waitFor("Condition: New Condition_1");
    // Stored while the condition's editor is merely open. Without this check, the 0 further down
    // could also mean that nothing was ever added.
    EXPECT_EQ(gateway.home.wizards.size(), 1);
    // Choosing no device leaves the form as good as untouched, so the way back asks nothing.
    choose("device_list", "- None -");
    tap("back_button");
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    rest();
    ASSERT_TRUE(showsWizardEditor());
    EXPECT_TRUE(sees("Wizard: New Wizard_1"));
    EXPECT_EQ(gateway.home.wizards.size(), 0);

    type("action_name", "Porch");
    tap("New effect");
    waitFor("Effect: New Effect_1");
    // Now the effect is changed, so leaving asks first. The "No" drops the effect, and with it the
    // wizard that still has no item.
    choose("sel_dev_states", "Turn Off Switch");
    tap("back_button");
    EXPECT_TRUE(sees("This effect has been changed, do you want to save the changes?"));
    tap("No");
    rest();
    EXPECT_TRUE(sees("Wizard: Porch"));
    EXPECT_EQ(textOf("action_name"), "Porch");
    // The wizard is gone from the gateway, but its editor still has a typed name to save.
    EXPECT_TRUE(dynamic_cast<EditActionView &>(*app->contentActiveView()).isChanged());
    EXPECT_EQ(gateway.home.wizards.size(), 0);

    // The app's own way home leaves the wizard's editor with the name that the user gave it.
    tap("New condition");
    waitFor("Condition: New Condition_1");
    ASSERT_EQ(gateway.home.wizards.size(), 1);
    // Leaves both editors by code, without the back button, so the removal can't hang on that
    // button.
    if (isTablet())
        app->replaceContentView<EmptyView>();
    else
        app->popToHome();
    rest();
    EXPECT_FALSE(sees("condition_name"));
    ASSERT_TRUE(showsWizardEditor());
    EXPECT_EQ(textOf("action_name"), "Porch");
    EXPECT_EQ(gateway.home.wizards.size(), 0);
    // One pair for each of the three item editors opened: every attempt stores the wizard anew and
    // removes it again.
    EXPECT_THAT(sent("Action_AddAction"), testing::SizeIs(3));
    EXPECT_THAT(sent("Action_RemoveAction"), testing::SizeIs(3));
}

// On the tablet the list beside the editors shows the new wizard as soon as the gateway holds it. A tap on
// it goes back to its editor, where the user goes on with it.
TEST_P(WizardsJourney, ANewWizardTappedInTheListComesBackToItsEditor)
{
    // The phone has no list beside its editors, so there is nothing to test.
    if (!isTablet())
        return;
    openFirstConditionOfNewWizard("Porch");
    rest();
    tap("actions_list > Porch");
    rest();
    ASSERT_TRUE(showsWizardEditor());
    EXPECT_EQ(textOf("action_name"), "Porch");

    // Whatever the tap in the list did with the stored wizard, the next item must find one to go
    // to, and end with one wizard and not two.
    tap("New condition");
    waitFor("Condition: New Condition_1");
    choose("device_list", "Lamp");
    choose("sel_dev_states", "Switch Is Off");
    save();
    ASSERT_TRUE(showsWizardEditor());
    ASSERT_EQ(gateway.home.wizards.size(), 1);
    EXPECT_EQ(wizard().name, "Porch");
    EXPECT_EQ(wizard().conditions.size(), 1);
}

// The removal of an abandoned wizard goes unsaid, but not a refusal or a silence that leaves it behind.
TEST_P(WizardsJourney, AnAbandonedWizardLeftOnTheGatewayIsTold)
{
    gateway.home.wizards.clear();
    showList();
    // Leaves an untouched condition of a new wizard, which makes the app remove the wizard. The
    // size is checked in between, so a refusal has something to leave behind.
    const auto abandon = [&] {
        addWizard();
        tap("New condition");
        waitFor("Condition: New Condition_1");
        ASSERT_EQ(gateway.home.wizards.size(), 1);
        tap("back_button");
    };

    gateway.server.faults.refuse("Action_RemoveAction");
    abandon();
    waitFor("The empty wizard \"New Wizard_1\" was left on the gateway. Please delete it from the list of "
            "wizards.",
            2s);
    tap("OK");
    EXPECT_EQ(gateway.home.wizards.size(), 1);
    // Leaves the wizard's editor, which is still open with its unsaved form, for the list where
    // the leftover is shown.
    app->popContentView();
    rest();
    EXPECT_TRUE(sees("New Wizard_1"));

    // The wizard is taken off behind the app's back, so the app has to read the list again.
    // Otherwise the next new wizard would be numbered after the old one.
    gateway.home.wizards.clear();
    CommunicationsController::Instance().getActions(true);
    rest();
    gateway.server.faults.drop("Action_RemoveAction");
    abandon();
    waitFor(AwaitedAnswer::text("removal"));
    tap("OK");
    rest();
    // The silence was told once; once it has been acknowledged, no second message may follow.
    EXPECT_FALSE(app->messagePopup()->isOpen());
}

// A change of layout rebuilds the condition's editor, and the keyboard stays where it was.
TEST_P(WizardsJourney, TheConditionEditorKeepsTheFocusAcrossLayouts)
{
    openEvening();
    tap("New condition");
    waitFor("Condition: New Condition_1");
    choose("device_list", "Lamp");
    for (const QString control : {"device_list", "sel_dev_states", "condition_name"}) {
        SCOPED_TRACE(control.toStdString());
        tabTo(control);
        // To the other layout and back, so the editor is rebuilt twice with the focus on the same
        // control.
        for (const QSize size :
             {isTablet() ? PHONE_SIZE : TABLET_SIZE, isTablet() ? TABLET_SIZE : PHONE_SIZE}) {
            resize(size);
            clock.advance(500ms);
            settle();
            // The focus lies on an item inside the control. The control is looked up again after
            // each change, as the rebuilt editor consists of new items.
            EXPECT_TRUE(find(control).isAncestorOf(app->window().activeFocusItem()))
                << focused().toStdString();
        }
    }
}

// Stored only so that its first item can be added, a wizard that the user named is left only through its
// question, also from an untouched item's editor; Yes keeps it without items.
TEST_P(WizardsJourney, ANamedNewWizardAwaitingItsFirstItemAsksBeforeItGoes)
{
    // The name is what the user would lose here: it makes the wizard's own editor ask, though the
    // condition is untouched.
    openFirstConditionOfNewWizard("Porch");
    ASSERT_EQ(gateway.home.wizards.size(), 1);

    // A tab of the tablet's home screen, or the phone's way back.
    if (isTablet()) {
        tap("scenes_tab");
    } else {
        // On the phone the first press leaves the untouched condition without a question, and only
        // the second one, in the wizard's editor, asks.
        press(Qt::Key_Escape);
        rest();
        ASSERT_TRUE(showsWizardEditor());
        press(Qt::Key_Escape);
    }
    EXPECT_TRUE(sees("Do you want to save changes made to this action?"));
    tap("Yes");
    rest();
    EXPECT_FALSE(showsWizardEditor());
    ASSERT_EQ(gateway.home.wizards.size(), 1);
    EXPECT_EQ(wizard().name, "Porch");
}

// The gateway holds a new wizard from its first item on, but it is the user's only once its own Save keeps
// it: any way out asks first, No removes it, Cancel stays and Yes keeps it as the gateway holds it.
TEST_P(WizardsJourney, ANewWizardWithItemsIsKeptOnlyByItsSave)
{
    gateway.home.wizards.clear();
    showList();
    // Makes a new wizard with one saved item and ends in the wizard's editor. A condition needs a
    // device chosen first; a new effect already has one and can be saved as it is.
    const auto build = [&](const QString &item) {
        addWizard();
        tap(item);
        waitFor(item == "New condition" ? "Condition: New Condition_1" : "Effect: New Effect_1");
        if (item == "New condition") {
            choose("device_list", "Lamp");
            choose("sel_dev_states", "Switch Is Off");
        }
        save();
        ASSERT_TRUE(showsWizardEditor());
        ASSERT_EQ(gateway.home.wizards.size(), 1);
    };
    // An ASSERT in a lambda leaves only the lambda, so the test goes on to the next step even when
    // this one fails.
    const auto expectQuestion = [&] {
        EXPECT_TRUE(sees("Do you want to save changes made to this action?"));
        ASSERT_TRUE(app->messagePopup()->isOpen());
    };

    // A tab of the tablet's home screen, the phone's way back.
    build("New condition");
    if (isTablet())
        tap("scenes_tab");
    else
        tap("back_button");
    expectQuestion();
    // The Back key cancels the question.
    press(Qt::Key_Escape);
    // The wizard has to be still on the gateway after a cancelled question: removing it before the
    // answer would lose it.
    rest();
    ASSERT_TRUE(showsWizardEditor());
    EXPECT_EQ(gateway.home.wizards.size(), 1);
    // Asks a second time, now on the phone with the key instead of the button: a cancelled
    // question must not count as an answer.
    if (isTablet())
        tap("scenes_tab");
    else
        press(Qt::Key_Escape);
    expectQuestion();
    tap("No");
    rest();
    EXPECT_FALSE(showsWizardEditor());
    // "No" removes the wizard together with the condition saved in it, and does so with one
    // request.
    EXPECT_EQ(gateway.home.wizards.size(), 0);
    EXPECT_THAT(sent("Action_RemoveAction"), testing::SizeIs(1));

    // The editor's own back button, in both layouts.
    if (isTablet())
        tap("wizards_tab");
    build("New effect");
    tap("back_button");
    expectQuestion();
    tap("Yes");
    rest();
    EXPECT_FALSE(showsWizardEditor());
    ASSERT_EQ(gateway.home.wizards.size(), 1);
    // "Yes" keeps the wizard under the proposed name, which the user never typed.
    EXPECT_EQ(wizard().name, "New Wizard_1");
    EXPECT_TRUE(wizard().active);
    EXPECT_EQ(wizard().effects.size(), 1);

    // Kept, it leaves without a question.
    tap("New Wizard_1");
    rest();
    ASSERT_TRUE(showsWizardEditor());
    tap("back_button");
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    rest();
    EXPECT_FALSE(showsWizardEditor());
    EXPECT_EQ(gateway.home.wizards.size(), 1);
}

// Only what the user changed is asked about.
TEST_P(WizardsJourney, UntouchedNewFormsLeaveWithoutAsking)
{
    openEvening();
    tap("New condition");
    choose("device_list", "- None -");
    press(Qt::Key_Escape);
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    ASSERT_TRUE(showsWizardEditor());
    tap("New effect");
    // A new effect starts out with the first device, which is the lamp, so this choice changes
    // nothing.
    choose("device_list", "Lamp");
    press(Qt::Key_Escape);
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    ASSERT_TRUE(showsWizardEditor());
    press(Qt::Key_Escape);

    // Left before any item was asked for, so this wizard was never stored and nothing has to be
    // removed.
    addWizard();
    press(Qt::Key_Escape);
    EXPECT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    EXPECT_FALSE(showsWizardEditor());
    rest();
    // Checked after the app has come to rest, so a late request would be seen too.
    EXPECT_THAT(sent("Action_AddAction"), IsEmpty());
    EXPECT_THAT(sent("Action_AddCondition"), IsEmpty());
    EXPECT_THAT(sent("Action_AddEffect"), IsEmpty());

    // A new wizard is stored though, when it is saved.
    addWizard();
    // Saving is a wish of its own: the wizard is stored with neither a changed name nor an item.
    save();
    EXPECT_EQ(gateway.home.wizards.size(), 2);
}

TEST_P(WizardsJourney, ShowsTheSampleHome)
{
    // Takes out "Evening", so that the list shows the wizards of the sample home alone.
    gateway.home.wizards.clear();
    sim::installSampleHome(gateway);
    showList();
    EXPECT_TRUE(sees("15 minutes before Sunset Every Day, next on 12 Mar 2025"));
    screenshot("wizards");
    tap("Weekday wake-up");
    EXPECT_TRUE(sees("After 10 minutes, Turn On Coffee maker"));
    screenshot("wizard");
}

// However long the names in it, a summary takes a few lines, and the card keeps its title whole.
TEST_P(WizardsJourney, ACardCutsItsSummaryToAFewLines)
{
    // A name of about 10,000 characters: 7 for each of 1430 repeats. Uncut, it would fill many
    // screens.
    gateway.device<sim::Dimmer>("Dimmer").node.name = QString("Dimmer ").repeated(1430);
    showList();
    QQuickItem &card = find("actions_list > Evening");
    screenshot("wizards-long-summary");
    EXPECT_LT(card.height(), 200);
    EXPECT_TRUE(sees("Evening"));
    const QQuickItem &title = find("Evening > title");
    // The summary is cut, but the title above it must not be shortened along with it.
    EXPECT_FALSE(title.property("truncated").toBool());
}

// Meets the switch with a refusal, a slow answer and a silence, one after the other on the same
// wizard, and deletes the wizard at the end.
TEST_P(WizardsJourney, SwitchesAndDeletesAWizard)
{
    showList();
    // The stored 127 of 255 is 49.8% and is shown as 50%. The second condition's "OR" comes from
    // its logic 1.
    EXPECT_TRUE(sees("At 7:05 PM Every Day, next on 31 Mar 2025\n"
                     " OR When Dimmer: Level is Greater than 50% Every Day, next on 1 Mar 2025"));
    gateway.server.faults.refuse("Action_EnableDisableAction");
    tap("enabled_button");
    rest();
    expectMessage("Error", "The wizard Evening could not be switched off, please try again.");
    // The refused switch has to go back to what the gateway holds.
    EXPECT_TRUE(isChecked("enabled_button"));

    // Forgets the requests up to here, so that the list compared below has only those of the next
    // tap.
    gateway.server.forgetRequests();
    // The delay leaves time to see the text that says the app is waiting.
    gateway.server.faults.delay("Action_EnableDisableAction", 2s);
    tap("enabled_button");
    waitFor("Switching Evening off...");
    rest();
    EXPECT_FALSE(app->messagePopup()->isOpen());
    // After the switch only this wizard is read again, not the whole list.
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Action_EnableDisableAction", "Action_GetAction"));
    EXPECT_FALSE(wizard().active);
    EXPECT_FALSE(isChecked("enabled_button"));

    // Frozen: the gateway switches the wizard on long after the link has given up on the request.
    gateway.server.faults.delay("Action_EnableDisableAction", 15s);
    tap("enabled_button");
    waitFor(AwaitedAnswer::text());
    expectMessage(AwaitedAnswer::TITLE, AwaitedAnswer::text());
    clock.advance(10s);
    // The gateway did switch, after the app had told of its silence, so the two now differ.
    ASSERT_TRUE(wizard().active);
    // The new link makes the app read again, and only by that does the switch show the truth.
    gateway.server.closeLinks();
    waitUntil([&] { return isChecked("enabled_button"); });

    // On the tablet the wizard's editor is open beside the list while the wizard is deleted, which
    // has to work too.
    if (isTablet())
        tap("Evening");
    deleteRow("actions_list > Evening", "Wizard");
    EXPECT_EQ(gateway.home.wizards.size(), 0);
    EXPECT_FALSE(sees("Evening"));
    expectEmpty();
}

// A hasty double or triple tap on a command of a wizard's row, in the list or in the editor, sends it once:
// the page takes no tap until the answer, nor within the gesture when a fast gateway answers between its
// taps.
TEST_P(WizardsJourney, AFastTripleTapOnARowsCommandSendsOnce)
{
    // Kept to undo the switch of each pass, since every pass starts with all items switched on.
    const sim::Wizard original = wizard();
    // Three taps 60 ms apart take 120 ms. With 700 ms all of them fall before the answer; with 0
    // ms the gateway answers between them.
    for (const Milliseconds link : {700ms, 0ms}) {
        // Each row names the item to tap, the item found in its place afterwards, the request, and
        // whether it is in the editor. A condition's button changes its text, so "Enabled" is
        // found as "Disabled".
        for (const auto &[target, after, method, inEditor] :
             {std::tuple{"enabled_button", "enabled_button", "Action_EnableDisableAction", false},
              {"toggle_active", "toggle_active", "Action_EnableDisableEffect", true},
              {"Enabled", "Disabled", "Action_EnableDisableCondition", true}}) {
            SCOPED_TRACE(testing::Message() << method << ", replies after " << link.count() << " ms");
            wizard() = original;
            if (inEditor)
                openEvening();
            else
                showList();
            rest();
            gateway.server.faults.clear();
            gateway.server.faults.delay(method, link);
            // The requests of earlier passes are still in the record, so only the growth counts.
            const qsizetype before = sent(method).size();
            taps(target, 3, 60ms);
            rest();
            // Three switches in a row would end in the same state as one, so only the number of
            // requests can tell them apart.
            EXPECT_EQ(sent(method).size(), before + 1);
            EXPECT_TRUE(isEnabled(after));
        }
    }
}

// The list read once the gateway is heard from shows the switch, and withdraws what was said of the silence.
TEST_P(WizardsJourney, ASwitchMadeInASilenceShowsOnceTheGatewayIsHeardAgain)
{
    showList();
    // Noted before the freeze, so that the whole silence can be measured from here.
    const Milliseconds frozenAt = Clock::elapsed();
    gateway.server.freeze();
    tap("enabled_button");
    waitFor(AwaitedAnswer::text());
    // Fills the silence up to 27 seconds, however long the message took: if it came after 10
    // seconds, 17 are added.
    clock.advance(27s - (Clock::elapsed() - frozenAt));
    gateway.server.thaw();

    // Waits for both sides: the gateway carries out the late request, and the app shows it without
    // another tap.
    waitUntil([&] { return !wizard().active && !isChecked("enabled_button"); }, 5s);
    settle();
    // Nobody tapped OK, so the message about the silence was taken back by the app.
    EXPECT_FALSE(app->messagePopup()->isOpen());
}

// Without a link nothing is sent, and the switch shows the wizard as it is.
TEST_P(WizardsJourney, ASwitchWithoutALinkSendsNothingAndGoesBack)
{
    showList();
    communications().closeConnection();
    // Forgets what the start has sent, so that any switch request found below comes from the tap.
    gateway.server.forgetRequests();
    tap("enabled_button");
    expectMessage("Not connected", "Nothing was sent. Please connect to a Gateway.");
    EXPECT_TRUE(isChecked("enabled_button"));
    rest();
    EXPECT_THAT(sent("Action_EnableDisableAction"), IsEmpty());
}

TEST_P(WizardsJourney, TellsWhatTheCacheGaveAndClearsAListThatEmptied)
{
    showList();
    comeBackTo("wizards_tab");
    EXPECT_TRUE(sees("Evening"));
    waitFor("No items updated", 200ms);
    EXPECT_THAT(sent("Action_GetActions"), IsEmpty());

    // The app can't know of this until it reads the list again, which Refresh makes it do.
    gateway.home.wizards.clear();
    tap("home > menu_callout");
    tap("Refresh");
    waitFor("No wizards yet");
    expectEmpty();
    EXPECT_FALSE(sees("Evening"));
}

TEST_P(WizardsJourney, TheListOutlastsAGatewayThatFails)
{
    showList();
    // Both faults are needed: the removal is refused, and the reading of the list that should show
    // the row again gets no answer.
    gateway.server.faults.drop("Action_GetActions");
    gateway.server.faults.refuse("Action_RemoveAction");
    deleteRowUnanswered("Evening");
    // The row has to come back even so, because the wizard is still on the gateway.
    waitFor("Evening");

    clock.advance(30s);
    // Without this the tab would show the cached list and never meet the failing request.
    CacheManager::Instance().clearAll();
    gateway.server.faults.fail("Action_GetActions");
    // Leaving the tab and coming back makes the app ask for the list.
    tap("areas_tab");
    tap("wizards_tab");
    waitFor(ListReadWait::REFUSED);

    // The gateway goes off-line before the link is closed, so that the app can't connect again at
    // once.
    gateway.server.setOnline(false);
    communications().closeConnection();
    open<EditActionView>();
    waitFor(offlineText(GatewayConnection::FIRST_LOOK_DELAY));
}

TEST_P(WizardsJourney, RenamesUnlessTheNameIsTaken)
{
    // A second wizard, so that there is a name to collide with.
    gateway.home.wizards.add({.name = "Morning"});
    openEvening();
    type("action_name", "");
    tap("save_btn");
    expectMessage("Missing data", "Please write a name for the wizard.");
    type("action_name", "Morning");
    tap("save_btn");
    expectMessage("Warning", "This name is already in use, please write a different one");
    EXPECT_EQ(textOf("action_name"), "Morning");

    // Only the exact name is taken: "morning" differs from "Morning" in its case and is accepted.
    type("action_name", "morning");
    tap("back_button");
    EXPECT_TRUE(sees("Do you want to save changes made to this action?"));
    // Saves by way of the question instead of the save button, and leaves the editor as well.
    tap("Yes");
    rest();
    EXPECT_EQ(wizard().name, "morning");
    EXPECT_FALSE(sees("action_name"));
    EXPECT_TRUE(sees("morning"));
}

TEST_P(WizardsJourney, ARefusedWizardOpensNoEditorForTheNextOne)
{
    // The tap on "New effect" asks for two things, storing the wizard and then opening the
    // effect's editor. When the first is refused, the second has to be forgotten.
    showList();
    gateway.server.faults.refuse("Action_AddAction");
    addWizard();
    tap("New effect");
    rest();
    expectMessage("Error", "The wizard could not be saved, please try again.");
    if (!isTablet())
        tap("back_button");
    addWizard();
    save();
    EXPECT_EQ(gateway.home.wizards.size(), 2);
    // If the wish for the effect had been kept, storing this second wizard would open an editor
    // that nobody asked for.
    EXPECT_FALSE(sees("effect_name"));
}

// A refusal or a silence keeps the editor with its edits; the item editor that a New row of a new wizard
// asks for opens once the gateway holds the wizard.
TEST_P(WizardsJourney, TheEditorLeavesOnlyOnceTheGatewayHoldsTheWizard)
{
    openEvening();
    type("action_name", "Night");
    gateway.server.faults.refuse("Action_SetActionName");
    save();
    expectMessage("Error", "The wizard could not be saved, please try again.");
    EXPECT_EQ(textOf("action_name"), "Night");

    // This time the request is lost rather than refused: the gateway keeps "Evening", and the app
    // can only say that no answer came.
    gateway.server.faults.drop("Action_SetActionName");
    tap("save_btn");
    waitFor(AwaitedAnswer::text());
    screenshot("wizard-unanswered");
    expectMessage(AwaitedAnswer::TITLE, AwaitedAnswer::text());
    EXPECT_EQ(textOf("action_name"), "Night");
    EXPECT_EQ(wizard().name, "Evening");
    // The same edits, still in the editor, are saved without being typed again.
    save();
    EXPECT_FALSE(sees("action_name"));
    EXPECT_EQ(wizard().name, "Night");

    gateway.server.faults.refuse("Action_AddAction");
    addWizard();
    type("action_name", "Porch");
    tap("New effect");
    rest();
    expectMessage("Error", "The wizard could not be saved, please try again.");
    EXPECT_EQ(textOf("action_name"), "Porch");
    EXPECT_FALSE(sees("effect_name"));
    // The same tap works once the gateway accepts the wizard: it is stored first, under the typed
    // name, and the effect's editor opens after it.
    tap("New effect");
    rest();
    EXPECT_EQ(textOf("effect_name"), "New Effect_1");
    ASSERT_EQ(gateway.home.wizards.size(), 2);
    EXPECT_EQ(wizard(1).name, "Porch");
}

// Walks a row through all its states, once with a gateway that can read one item and once with an
// older one, for which the app reads the whole list.
TEST_P(WizardsJourney, RowsSwitchJoinAndDeleteWithAndWithoutSingleReads)
{
    const sim::Wizard original = wizard();
    // The true pass has to come first, as the old firmware version set in the second is never set
    // back.
    for (const bool readsSingleItems : {true, false}) {
        SCOPED_TRACE(readsSingleItems);
        wizard() = original;
        if (!readsSingleItems)
            gateway.firmware.version = OLD_FIRMWARE;
        openEvening();
        gateway.server.forgetRequests();

        // The button goes round: "Or" becomes "And", "And" becomes "Disabled", and "Disabled"
        // becomes "Or" again. This first step changes only the logic, so no switch request may be
        // sent.
        tap("Or");
        rest();
        EXPECT_EQ(condition(1).logic, 0);
        EXPECT_THAT(sent("Action_EnableDisableCondition"), IsEmpty());
        EXPECT_EQ(sent("Action_GetActions").size(), readsSingleItems ? 0 : 1);
        tap("And");
        rest();
        EXPECT_FALSE(condition(1).active);

        // The gateway still holds AND when it confirms the state.
        tap("Disabled");
        finishRequests();
        EXPECT_TRUE(sees("Or"));
        rest();
        // After one full round the condition equals the original in all that is compared.
        EXPECT_EQ(condition(1), original.conditions.all()[1]);

        // This is "Seven": the first condition has nothing before it to be joined to, so its
        // button only switches it on and off.
        tap("Enabled");
        finishRequests();
        tap("toggle_active");
        rest();
        EXPECT_FALSE(condition(0).active);
        EXPECT_FALSE(effect().active);

        deleteRow("Seven", "Condition");
        deleteRow("Light", "Effect");
        // The ids show that the right row went: the one left is the second condition's.
        EXPECT_THAT(wizard().conditions.ids(), ElementsAre(original.conditions.ids()[1]));
        EXPECT_EQ(wizard().effects.size(), 0);
        // With a single condition there is no order to edit, so the button is gone.
        EXPECT_FALSE(sees("edit_btn"));
    }
}

// Each command of a row says that it waits, tells a refusal at once and a silence as such, and leaves the
// row as the gateway holds it.
TEST_P(WizardsJourney, TheRowsCommandsTellWhatCameOfThem)
{
    // Takes two taps, from "Or" to "And" and from there to "Disabled", and therefore leaves the
    // logic at And.
    const auto switchDimOff = [&] {
        tap("Or");
        rest();
        tap("And");
        rest();
    };
    // One command of a row, with what the screen has to say while it waits and when it is refused.
    struct Command
    {
        const char *name;
        // Runs before the fault is set, since it may send the same request as the command itself.
        std::function<void()> setUp;
        std::function<void()> make;
        QString method; ///< The request that meets the fault.
        QString busy;
        QString refusal;
        // Looks at both sides: the gateway's own item, and the row that shows it.
        std::function<bool()> showsGatewayState;
    };
    // Switching a condition on sends two requests, the switch and then the logic, so it appears
    // twice, with the fault on one or the other. When only the logic fails, the condition is on
    // but still joined by And, and the row has to show just that.
    const QList<Command> commands{
        {"effect switch", [] {}, [&] { tap("toggle_active"); }, "Action_EnableDisableEffect",
         "Switching Light off...", "The effect Light could not be switched off, please try again.",
         [&] { return effect().active && isChecked("toggle_active"); }},
        {"condition off", [] {}, [&] { tap("Enabled"); }, "Action_EnableDisableCondition",
         "Switching Seven off...", "The condition Seven could not be switched off, please try again.",
         [&] { return condition(0).active && sees("Enabled"); }},
        {"condition logic", [] {}, [&] { tap("Or"); }, "Action_SetConditionData", "Saving Dim...",
         "The condition Dim could not be saved, please try again.",
         [&] { return condition(1).logic == 1 && sees("Or"); }},
        {"condition on", switchDimOff, [&] { tap("Disabled"); }, "Action_EnableDisableCondition",
         "Switching Dim on...", "The condition Dim could not be switched on, please try again.",
         [&] { return !condition(1).active && sees("Disabled"); }},
        {"logic of a condition switched on", switchDimOff, [&] { tap("Disabled"); },
         "Action_SetConditionData", "Switching Dim on...",
         "The condition Dim could not be switched on, please try again.",
         [&] { return condition(1).active && condition(1).logic == 0 && sees("And"); }},
        {"order", [&] { tap("edit_btn"); },
         [&] {
             // Moving a row sends nothing; the order is sent with "Done".
             tap("Seven > down_btn");
             tap("Done");
         },
         "Action_SetConditionData", "Saving the order...",
         "The order of the conditions could not be saved, please try again.",
         [&] { return find("Dim").y() > find("Seven").y(); }},
    };
    const sim::Wizard original = wizard();
    for (const bool silent : {false, true}) {
        for (const Command &command : commands) {
            SCOPED_TRACE(
                QString("%1, %2").arg(command.name, silent ? "unanswered" : "refused").toStdString());
            // Undoes the previous command on the gateway before the app is started and reads it.
            wizard() = original;
            openEvening();
            rest();
            command.setUp();
            if (silent)
                gateway.server.faults.drop(command.method, sim::ALWAYS);
            else
                gateway.server.faults.refuse(command.method, sim::ALWAYS);
            command.make();
            if (silent)
                waitFor(command.busy, 1s);
            // Past the logic's save, which follows its switch.
            clock.advance(2s);
            finishRequests();
            settle();
            if (silent) {
                // A refusal is told by now, but a silence can't be known yet: the text still says
                // that the app waits.
                EXPECT_TRUE(sees(command.busy));
                EXPECT_FALSE(app->messagePopup()->isOpen()) << "The link still waits for the answer";
                waitFor(AwaitedAnswer::text());
                expectMessage(AwaitedAnswer::TITLE, AwaitedAnswer::text());
            } else {
                expectMessage("Error", command.refusal);
            }
            // Lifted before the last checks, so that the app can read again what the gateway
            // holds.
            gateway.server.faults.clear();
            rest();
            EXPECT_FALSE(sees(command.busy));
            EXPECT_FALSE(app->messagePopup()->isOpen());
            EXPECT_TRUE(command.showsGatewayState());
        }
    }
}

TEST_P(WizardsJourney, NothingThatTheGatewayRefusesShowsAsDone)
{
    // Refused until the end of the test, so nothing done on the screen can reach the wizard, and
    // each pass may expect the same rows.
    for (const char *method : {"RemoveAction", "RemoveCondition", "RemoveEffect", "SetConditionData",
                               "SetEffectData", "AddEffect", "EnableDisableEffect", "SetActionName"})
        gateway.server.faults.refuse("Action_" + QString(method), sim::ALWAYS);

    // The true pass comes first, since the old version is not set back. It matters here because
    // the app recovers a row by reading either the item or the whole list.
    for (const bool readsSingleItems : {true, false}) {
        SCOPED_TRACE(readsSingleItems);
        if (!readsSingleItems)
            gateway.firmware.version = OLD_FIRMWARE;
        showList();
        failToDeleteRow("Evening", "Wizard");
        tap("Evening");
        // The texts of all rows, taken before and after, show any trace that a refused change
        // left.
        const auto rows = [&] { return texts("conditions_list") + texts("effects_list"); };
        const QStringList before = rows();

        failToDeleteRow("Seven", "Condition");
        failToDeleteRow("Light", "Effect");
        tap("Or");
        rest();
        expectMessage("Error", "The condition Dim could not be saved, please try again.");
        tap("toggle_active");
        rest();
        expectMessage("Error", "The effect Light could not be switched off, please try again.");
        // An editor that the gateway refuses stays with its edits.
        const auto leaveRefused = [&](const QString &item, const QString &field, const QString &shown) {
            // Saves into a refusal, checks that the edit is still there, and then leaves the
            // editor by code, which asks no question.
            save();
            expectMessage("Error", "The " + item + " could not be saved, please try again.");
            EXPECT_EQ(textOf(field), shown);
            app->popContentView();
            rest();
        };
        tap("Seven");
        tap("Sunset");
        leaveRefused("condition", "condition_name", "Seven");
        tap("Light");
        type("effect_name", "Renamed");
        leaveRefused("effect", "effect_name", "Renamed");
        tap("New effect");
        leaveRefused("effect", "effect_name", "New Effect_1");
        // Six refused changes later, every row reads as it did before the first.
        EXPECT_EQ(rows(), before);
        EXPECT_TRUE(isChecked("toggle_active"));

        type("action_name", "Night");
        save();
        expectMessage("Error", "The wizard could not be saved, please try again.");
        EXPECT_EQ(textOf("action_name"), "Night");
        app->popContentView();
        rest();
        EXPECT_FALSE(sees("Night"));
    }
}

TEST_P(WizardsJourney, WithoutAConnectionTheWorkStays)
{
    // Cuts the link between typing and saving, so the tap on save meets an app without a gateway.
    // The text has to survive the message.
    const auto renameOffline = [&](const QString &field) {
        type(field, "Renamed");
        communications().closeConnection();
        tap("save_btn");
        expectMessage("Not connected", "Nothing was saved. Please connect to a Gateway.");
        EXPECT_EQ(textOf(field), "Renamed");
    };
    openEvening();
    for (const auto &[row, field] : {std::pair{"Seven", "condition_name"}, {"Light", "effect_name"}}) {
        tap(row);
        renameOffline(field);
        communications().connectToAvailableConnections();
        // Once the link is back, the very same edit is saved, which also leaves the item's editor
        // for the next row.
        waitUntil([&] { return communications().IsConnected(); });
        save();
    }
    renameOffline("action_name");
}

TEST_P(WizardsJourney, ReorderingOutlastsAListWhileThereIsAnOrder)
{
    openEvening();
    tap("edit_btn");
    // Saving the logic reads the conditions again while the rows are being ordered. The new rows
    // must not end that mode.
    tap("Or");
    rest();
    EXPECT_TRUE(sees("Done"));
    EXPECT_TRUE(isEnabled("Seven > down_btn"));

    // One condition is left and nothing can be ordered, so the mode has to end by itself. A tap on
    // the row then opens its editor again.
    deleteRow("Dim", "Condition");
    EXPECT_FALSE(sees("down_btn"));
    tap("Seven");
    EXPECT_TRUE(sees("condition_name"));
}

TEST_P(WizardsJourney, ReorderingMovesRowsButChangesNothingStored)
{
    // A copy, to be compared with the gateway's wizard after the order has been saved.
    const sim::Wizard before = wizard();
    openEvening();
    tap("edit_btn");
    // The first row has nowhere higher to go.
    EXPECT_FALSE(isEnabled("Seven > up_btn"));
    tap("Seven > down_btn");
    EXPECT_LT(find("Dim").y(), find("Seven").y());
    screenshot("wizard-order");
    // While rows are being ordered a tap on one must not open its editor.
    tap("Seven");
    EXPECT_FALSE(sees("condition_name"));

    tap("Done");
    rest();
    // One request for each of the two conditions. The gateway keeps its order all the same, so the
    // rows go back to it after the next reading.
    EXPECT_EQ(sent("Action_SetConditionData").size(), 2);
    EXPECT_EQ(wizard(), before);
    EXPECT_GT(find("Dim").y(), find("Seven").y());
}

TEST_P(WizardsJourney, AnInvalidConditionIsRefusedAndKept)
{
    openEvening();
    tap("New condition");
    screenshot("condition-new");
    // A new condition is one of a device's status with no device chosen, so it can't be saved as
    // it opens.
    tap("save_btn");
    expectMessage("Device Status condition", "A Device must be selected for Device Status Condition");

    choose("type_spinner", "Time window");
    // Sets the proposed length to nothing. The same zero is refused for a window and for an
    // interval, each with its own text.
    choose("hours_spinner", "0");
    tap("save_btn");
    expectMessage("Interval condition", "Minimum Window Duration Time allowed is 1 min");
    choose("type_spinner", "Interval");
    choose("hours_spinner", "0");
    tap("save_btn");
    expectMessage("Interval condition", "Minimum Interval Time allowed is 1 min");
    choose("days_spinner", "2");
    screenshot("condition-interval");
    refuseBlankNames("condition_name", "You must write a name for this condition;");
    // All refusals so far came from the app itself; none reached the gateway.
    EXPECT_THAT(sent("Action_AddCondition"), IsEmpty());

    type("condition_name", "Often");
    save();
    ASSERT_EQ(wizard().conditions.size(), 3);
    // The 2 days are stored in seconds, 172800.
    EXPECT_EQ(condition(2), (sim::Condition{.id = condition(2).id,
                                            .name = "Often",
                                            .timeType = 2,
                                            .startTime = localTime(3, 12, 10, 30),
                                            .offsetTime = 2 * 86400}));
}

TEST_P(WizardsJourney, SavesTheSunTimeThatItShows)
{
    openEvening();
    // Counted before the condition's editor opens and again after it has closed: the editor
    // listens for the sun times and must leave no listener behind.
    const qsizetype listeners = communications().subscriptionCount();
    tap("Seven");
    screenshot("condition-fixed");
    tap("Sunrise");
    // The first sun time has to be waited for; after that, sunset shows without a further wait.
    waitFor("6:42 AM");
    tap("Sunset");
    EXPECT_TRUE(sees("6:27 PM"));
    choose("minutes_spinner", "30");
    screenshot("condition-sunset");
    // Going to another type and back must lose neither the sunset nor its 30 minutes.
    choose("type_spinner", "Random time");
    choose("type_spinner", "Fixed time");
    tap("label_days_repeat");
    // The condition starts on 31 March, an odd day, so the next even day is 2 April.
    tap("Even days");
    tap("done_button");
    EXPECT_TRUE(sees("Next: 2 Apr 2025"));
    save();
    // The side of the offset lies in the type and not in a sign: 8 becomes 7 when the toggle is
    // tapped below, while the 30 minutes stay 1800 seconds.
    EXPECT_EQ(condition(0).timeType, 8);
    EXPECT_EQ(condition(0).offsetTime, 1800);
    EXPECT_EQ(condition(0).daysSet, 1);
    EXPECT_EQ(communications().subscriptionCount(), listeners);

    tap("Seven");
    tap("plus_minus_toogle");
    save();
    EXPECT_EQ(condition(0).timeType, 7);
    tap("Seven");
    tap("Sunrise");
    choose("minutes_spinner", "0");
    save();
    // Without an offset sunrise has a type of its own, 4, which belongs to neither side.
    EXPECT_EQ(condition(0).timeType, 4);
}

TEST_P(WizardsJourney, AnotherDeviceOrStateKeepsTheLogicButNotTheComparison)
{
    // A copy that is changed field by field next to the screen, so everything not named here, such
    // as the logic, has to stay.
    sim::Condition expected = condition(1);
    openEvening();
    tap("Dim");
    screenshot("condition-device");
    // The device of a stored condition is locked, so that it isn't changed by accident; the lock
    // is opened further down.
    EXPECT_FALSE(isEnabled("device_list"));
    tap("back_button");
    tap("Dim");
    choose("sel_dev_states", "Switch Is On");
    save();
    expected.cluster = 6;
    expected.value = {0x10, 1};
    // "Greater than" makes no sense for a switch, so the comparison goes back to 0 with the new
    // state.
    expected.comparison = 0;
    EXPECT_EQ(condition(1), expected);

    tap("Dim");
    tap("lock_toggle");
    choose("device_list", "Lamp");
    save();
    // Another device with the same state changes the address and nothing else.
    expected.address = LAMP;
    EXPECT_EQ(condition(1), expected);
}

TEST_P(WizardsJourney, AnEffectKeepsItsUnlistedDeviceUntilAnotherIsChosen)
{
    // The app finds no device for this address, and the delay of 90000 seconds is 25 hours, more
    // than a day. Saving a new name must change neither.
    effect().address = GONE;
    effect().delay = 90000;
    sim::Effect expected = effect();
    openEvening();
    tap("Light");
    screenshot("effect-unlisted");
    refuseBlankNames("effect_name", "You must write a name for this effect");
    EXPECT_THAT(sent("Action_SetEffectData"), IsEmpty());
    // The assignment is the argument: the same text is typed and expected.
    type("effect_name", expected.name = "Renamed");
    save();
    EXPECT_EQ(effect(), expected);

    tap("Renamed");
    tap("lock_toggle");
    choose("device_list", "Lamp");
    choose("sel_dev_states", "Turn Off Switch");
    tap("back_button");
    EXPECT_TRUE(sees("This effect has been changed, do you want to save the changes?"));
    tap("Yes");
    rest();
    expected.address = LAMP;
    // Turning off is command 0 of the same cluster, so mode, endpoint and cluster stay as they
    // were.
    expected.command = 0;
    EXPECT_EQ(effect(), expected);
}

TEST_P(WizardsJourney, AnEffectWithoutADeviceIsRefusedUntilTheDevicesArrive)
{
    // An effect that names no device has to be shown and deleted like any other.
    effect() = {
        .id = effect().id, .name = "Nothing", .endpoint = sim::NOT_CHOSEN, .cluster = sim::NOT_CHOSEN};
    openEvening();
    deleteRow("Nothing", "Effect");
    EXPECT_EQ(wizard().effects.size(), 0);

    // Without the cached devices the editor opens before it has any to offer, and the tap on save
    // meets it in that state.
    CacheManager::Instance().clearCache(CommunicationsController::DEVICES_KEY);
    tap("New effect");
    tap("save_btn");
    expectMessage("Data mising", "You must select a device and an action for this effect");
    finishRequests();
    // Once the list arrives, the first device is filled in without a choice by the user, and the
    // same editor can be saved.
    EXPECT_EQ(textOf("device_list"), "Lamp");
    save();
    ASSERT_EQ(wizard().effects.size(), 1);
    EXPECT_EQ(effect(), (sim::Effect{effect().id, "New Effect_1", CLUSTER_COMMAND, LAMP, 1, 6, 1}));
}

// A card whose summary wraps only once the window lays it out would grow after the list has placed it,
// moving the cards after it, so that the list builds cards anew and may never come to rest. Spun through
// the list and back, the wheel leaves every card as high as it was placed.
TEST_P(WizardsJourney, AFastWheelPlacesEachCardAtTheHeightThatItKeeps)
{
    // Some 80 characters, long enough for the summary to wrap.
    gateway.device<sim::Dimmer>("Dimmer").node.name = QString("Dimmer ").repeated(12);
    for (int number = 1; number < 40; ++number) {
        sim::Wizard copy = wizard();
        // Cleared so that the copy isn't added under the id of its original. With "Evening" itself
        // there are 40 wizards.
        copy.id = 0;
        copy.name = QString("Evening %1").arg(number);
        gateway.home.wizards.add(copy);
    }
    showList();
    QQuickItem &list = find("actions_list");
    // The list's cards are children of this item, so its children tell when one is built.
    QQuickItem &content = *list.property("contentItem").value<QQuickItem *>();
    int built = 0;
    QStringList moved;
    QSet<QQuickItem *> known;
    const QObject watch; // Ends the watching with the test.
    QObject::connect(&content, &QQuickItem::childrenChanged, &watch, [&] {
        for (QQuickItem *card : content.childItems()) {
            // Skips cards already watched, and children without a name, which are no cards.
            if (known.contains(card) || card->property("name").toString().isEmpty())
                continue;
            known.insert(card);
            // Fails where the list would otherwise build cards for ever.
            if (++built > 10 * int(gateway.home.wizards.size()))
                qFatal("The list keeps building cards");
            // A new card may get the address of a destroyed one, and would go unwatched if the old
            // address stayed in the set.
            QObject::connect(card, &QObject::destroyed, &watch, [&known, card] { known.remove(card); });
            // Shared by the two handlers of one card. A height that changes before the first move
            // is part of building the card; only a change after it shifts the cards below.
            auto placed = std::make_shared<bool>(false);
            QObject::connect(card, &QQuickItem::yChanged, &watch, [placed] { *placed = true; });
            QObject::connect(card, &QQuickItem::heightChanged, &watch, [&moved, placed, card] {
                if (*placed)
                    moved.append(card->property("name").toString());
            });
        }
    });

    // Far down and then back up, so cards are built in both directions.
    wheel("actions_list", 200);
    rest();
    wheel("actions_list", -80);
    EXPECT_THAT(moved, IsEmpty());
    // If the wheel had built no further cards, an empty list of moved ones would prove nothing.
    EXPECT_GT(built, 20);
}

IN_BOTH_LAYOUTS(WizardsJourney);

// The next number is one more than the highest in use, and the same cases serve for wizards and
// effects. In the second row 2 and 7 are behind "New", so 8 follows, while "Lamp 9" doesn't count.
// In the third, "_2.9" counts as 2, and "_x" and "_5 b" not at all, so 3 follows.
TEST(WizardNames, FollowTheHighestNumber)
{
    const std::pair<QStringList, QString> cases[] = {
        {{}, "1"},
        {{"New %1_1", "New %1_7", "Hall New %1_3", "Lamp 9"}, "8"},
        {{"My New %1_2.9", "New %1_x", "New %1_5 b"}, "3"},
    };
    for (const auto &[names, number] : cases) {
        QList<Action> existing;
        Action wizard;
        // Taken by value, as the name is changed in place for the effect. The wizard's name is
        // made from a copy before that, so the placeholder is still there for the second
        // replacement.
        for (QString name : names) {
            existing.append({.actionName = QString(name).replace("%1", "Wizard")});
            wizard.effectList.append({.effectName = name.replace("%1", "Effect")});
        }
        EXPECT_EQ(wizards::newWizardName(existing), "New Wizard_" + number);
        EXPECT_EQ(wizards::newEffectName(wizard), "New Effect_" + number);
    }
}

} // namespace

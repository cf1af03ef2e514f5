/*
 * Drives the links page of a device through the user interface against a simulated gateway, then
 * compares the page's rows with the bindings that the gateway holds. The LinksJourney tests start
 * from one stored link, change `links` before the page opens where they need another table, and
 * connect with showLinks() or startConnected(). Edits stay in the page until a save or a confirmed
 * delete sends them. Faults, delays and a muted device set on the simulator show what the page
 * does while answers fail or are late. The last test reaches the same page from the device editor
 * in the sample home.
 */
#include "journeys/AutomationJourney.h"
#include "journeys/editors/EditorJourney.h"
#include "shared/controllers/CacheManager.h"
#include "ui/views/bindings/BindingsView.h"

using sim::Binding;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr quint16 GATEWAY = 1;
constexpr quint16 HALL = 4;
constexpr quint16 LAMP = 5;
constexpr quint16 DIMMER = 6;
constexpr quint16 FAN = 7;
constexpr quint16 PORCH = 8;
constexpr auto NO_TABLE_YET = "The device has not given its binding table yet. It is asked again until it "
                              "does: a device on a battery answers once woken.";
// The sample home test expects this text and expectNoWakeHint() its absence, so one wording serves
// both.
constexpr auto WAKE_HINT =
    "If this is a battery operated device, then please wake it up by pressing a button now.";

/// A home in which the dimmer "Hall" switches the "Lamp".
class LinksJourney : public AutomationJourney
{
protected:
    LinksJourney()
    {
        gateway.addDevice({.address = GATEWAY, .model = "Vellune Coordinator", .name = "Hub"});
        gateway.addDevice({.address = HALL, .model = "QK-Dimmer", .name = "Hall"});
        gateway.addDevice({.address = LAMP, .model = "QK-Switch", .name = "Lamp"});
        gateway.addDevice({.address = DIMMER, .model = "QK-Dimmer", .name = "Dimmer"});
        gateway.addDevice({.address = FAN, .model = "QK-Switch", .name = "Fan"});
        gateway.addDevice({.address = PORCH, .model = "QK-Dimmer", .name = "Porch"});
        // Source address, endpoint and cluster, then target address and endpoint. Cluster 6 shows
        // as "Switch" in the rows and 8 as "Level", so this link reads "Switch to Lamp".
        links = {{HALL, 1, 6, LAMP, 1}};
    }

    // Needs a connection and does not wait for the binding table, so callers rest() or wait for a
    // row before they read the rows.
    BindingsView &openLinks()
    {
        auto &view = open<BindingsView>(
            DeviceDescriptorManager::Instance().extendDevice(communications().getDevice(HALL)));
        expectNoWakeHint();
        return view;
    }

    BindingsView &showLinks()
    {
        startConnected();
        BindingsView &view = openLinks();
        rest();
        return view;
    }

    // Changes the row in the page alone; the gateway learns of it with a save. `row` is the text
    // as it stands now: after "Level to Dimmer" is turned to "Porch", the row is found as "Level
    // to Porch".
    void retarget(const QString &row, const QString &device)
    {
        tap(row + " > target_btn");
        choose("device_list", device);
        tap("comp_select_btn");
    }

    /// The dimmers and switches here are routers, which are always awake.
    void expectNoWakeHint()
    {
        EXPECT_FALSE(app->messagePopup()->isOpen() && app->messagePopup()->message() == WAKE_HINT);
    }

    // For saves that must succeed: the page has to be gone at the end. Tests of a failing or slow
    // save tap the button themselves.
    void saveLinks()
    {
        tap("save_btn");
        expectNoWakeHint();
        rest();
        EXPECT_FALSE(sees("bindings_list"));
    }

    // Reads the model, not the screen, in model order. A row gives "Switch>Lamp"; a source without
    // a name leaves the part before ">" empty, as in ">Fan".
    static QStringList rowsOf(BindingsView &view)
    {
        const AbstractRowModel &rows = *view.rows();
        const auto text = [&](int row, const char *role) {
            return rows.data(rows.index(row), rows.roleNames().key(role)).toString();
        };
        QStringList texts;
        for (int row = 0; row < rows.count(); ++row)
            texts.append(text(row, "name") + u'>' + text(row, "targetName"));
        return texts;
    }

    // A reference to the gateway's own table: assigning to it changes what the gateway reports,
    // and reading it shows what a save or delete really did there.
    QList<Binding> &links = gateway.home.bindings;
};

TEST_P(LinksJourney, BuildsChangesAndDeletesALink)
{
    links.clear();
    BindingsView &view = showLinks();
    EXPECT_TRUE(sees("Links for Hall"));
    screenshot("links-none");

    // A new row has no target yet, so it does not count as something to save.
    tap("add_binding_button");
    tap("save_btn");
    expectMessage("Note", "Nothing to save. Please add/modify a binding to save.");
    tap("source_btn");
    choose("source_ep_list", "Level");
    screenshot("link-source");
    tap("ep_select_btn");
    // This second row stays without a target. The save below binds the Level row and leaves this
    // one out.
    tap("add_binding_button");
    tap("Level to -None- > target_btn");
    // The coordinator serves no level, so it is not offered.
    EXPECT_THAT(view.targetPicker()->deviceNames(), ElementsAre("Dimmer", "Porch"));
    choose("device_list", "Dimmer");
    screenshot("link-target");
    tap("comp_select_btn");
    EXPECT_THAT(rowsOf(view), ElementsAre("Level>Dimmer", "Switch>-None-"));
    screenshot("links-new");
    saveLinks();
    EXPECT_THAT(links, ElementsAre(Binding{HALL, 1, 8, DIMMER, 1}));

    openLinks();
    rest();
    // Both pickers open on what the row has.
    tap("source_btn");
    // Confirming both pickers without a choice must keep the row as it is, and so must the cancel
    // after "Porch" is chosen: the row is still found as "Level to Dimmer" afterwards.
    tap("ep_select_btn");
    tap("target_btn");
    tap("comp_select_btn");
    tap("target_btn");
    choose("device_list", "Porch");
    tap("cancel_btn");
    retarget("Level to Dimmer", "Porch");
    // Leaving with a changed target raises the alert, and "Yes" saves: the link to Porch replaces
    // the one to Dimmer.
    tap("back_button");
    EXPECT_EQ(app->messagePopup()->title(), "Alert");
    tap("Yes");
    expectNoWakeHint();
    rest();
    EXPECT_THAT(links, ElementsAre(Binding{HALL, 1, 8, PORCH, 1}));

    openLinks();
    rest();
    deleteRow("Level to Porch > source_name_label", "Link");
    EXPECT_THAT(links, IsEmpty());
    EXPECT_TRUE(sees("No links yet"));
    // A row without a target is no change worth an alert, so Back leaves at once.
    tap("add_binding_button");
    tap("back_button");
    EXPECT_FALSE(sees("bindings_list"));
}

// Two rows turned into the same link make it once, and the save ends as the gateway takes it.
TEST_P(LinksJourney, TwoRowsMadeAlikeBindOnce)
{
    links = {{HALL, 1, 6, LAMP, 1}, {HALL, 1, 6, FAN, 1}};
    showLinks();
    retarget("Switch to Lamp", "Porch");
    retarget("Switch to Fan", "Porch");
    // Clears the record so that the count below holds the binds of this save alone.
    gateway.server.forgetRequests();
    saveLinks();
    EXPECT_THAT(sent("Node_BindCommand"), testing::SizeIs(1));
    EXPECT_THAT(links, ElementsAre(Binding{HALL, 1, 6, PORCH, 1}));
}

TEST_P(LinksJourney, ReadsBothFormsOfTheTable)
{
    // With the link from the constructor the gateway holds seven, of which three rows are
    // expected. The Lamp link is there twice but shows once, no device has the address 0x7777, and
    // the last link starts at the Lamp, not at Hall. The expected order is not that of the table.
    links += {{HALL, 1, 6, LAMP, 1},   {HALL, 1, 6, 0x7777, 1}, {HALL, 1, 6, FAN, 1, true},
              {HALL, 1, 8, DIMMER, 1}, {HALL, 9, 6, FAN, 1},    {LAMP, 1, 6, FAN, 1}};
    startConnected();
    for (const auto form : {sim::BindTableForm::Json, sim::BindTableForm::Records}) {
        gateway.firmware.bindTableForm = form;
        BindingsView &view = openLinks();
        rest();
        EXPECT_THAT(rowsOf(view), ElementsAre(">Fan", "Level>Dimmer", "Switch>Lamp"));
        tap("back_button");
    }
}

TEST_P(LinksJourney, UnsavedRowsOutliveTheNextTable)
{
    links += {{HALL, 1, 8, DIMMER, 1}, {LAMP, 1, 6, GATEWAY, 1}};
    BindingsView &view = showLinks();
    retarget("Switch to Lamp", "Fan");
    tap("add_binding_button");
    retarget("Switch to -None-", "Lamp");
    retarget("Level to Dimmer", "Porch");
    // The row shows Porch, which was never saved. Deleting it must unbind the stored link to
    // Dimmer, as the next check shows.
    deleteRow("Level to Porch > source_name_label", "Link");
    EXPECT_THAT(links, ElementsAre(Binding{HALL, 1, 6, LAMP, 1}, Binding{LAMP, 1, 6, GATEWAY, 1}));

    // The answer is the table of another device. It must neither undo the unsaved rows nor add the
    // Lamp's own link to them.
    communications().getBindingTable(LAMP);
    rest();
    EXPECT_THAT(rowsOf(view), ElementsAre("Switch>Fan", "Switch>Lamp"));
    saveLinks();
    EXPECT_THAT(links, UnorderedElementsAre(Binding{HALL, 1, 6, FAN, 1}, Binding{HALL, 1, 6, LAMP, 1},
                                            Binding{LAMP, 1, 6, GATEWAY, 1}));
}

TEST_P(LinksJourney, ALinkThatTheGatewayKeepsComesBack)
{
    BindingsView &view = showLinks();
    gateway.server.faults.refuse("Node_UnbindCommand");
    failToDeleteRow("source_name_label", "Link");
    EXPECT_THAT(rowsOf(view), ElementsAre("Switch>Lamp"));

    gateway.server.faults.drop("Node_UnbindCommand");
    deleteRowUnanswered("source_name_label");
    waitFor("Switch to Lamp");
}

// A row that the gateway holds is shown gone once the gateway has unbound it; an unsaved one goes at once.
TEST_P(LinksJourney, ALinkGoesOnceTheGatewayHasUnboundIt)
{
    BindingsView &view = showLinks();
    tap("add_binding_button");
    deleteRow("Switch to -None- > source_name_label", "Link");
    EXPECT_THAT(rowsOf(view), ElementsAre("Switch>Lamp"));

    // The check after 1 s falls within the 3 s delay: the popup is busy and the row still stands.
    gateway.server.faults.delay("Node_UnbindCommand", 3s);
    hold("source_name_label");
    tap("delete_button");
    tap("Yes");
    clock.advance(1s);
    EXPECT_TRUE(app->messagePopup()->isBusy());
    EXPECT_THAT(rowsOf(view), ElementsAre("Switch>Lamp"));
    waitUntil([&] { return !app->messagePopup()->isBusy(); });
    expectMessage("Delete Link", "Link deleted.");
    EXPECT_THAT(rowsOf(view), IsEmpty());
    EXPECT_THAT(links, IsEmpty());
    // Whatever is still under way must not bring the deleted row back.
    rest();
    EXPECT_THAT(rowsOf(view), IsEmpty());
}

// Save leaves once the gateway has taken every bind, without waiting for a sleeping device's table; a
// refusal or a silence keeps the edits on screen.
TEST_P(LinksJourney, SavedLinksLeaveOnlyOnceTheGatewayTakesThem)
{
    BindingsView &view = showLinks();
    retarget("Switch to Lamp", "Fan");
    tap("add_binding_button");
    retarget("Switch to -None-", "Lamp");
    const QStringList edited = rowsOf(view);
    const auto saveAndAnswer = [&](const QString &title, const QString &text) {
        tap("save_btn");
        waitUntil([&] { return app->messagePopup()->title() == title; });
        expectMessage(title, text);
        EXPECT_TRUE(sees("bindings_list"));
        EXPECT_EQ(rowsOf(view), edited);
    };

    // Two rows are to be bound; the skip lets one bind pass before the refusal, so the save fails
    // partway.
    gateway.server.faults.refuse("Node_BindCommand", {.skip = 1});
    saveAndAnswer("Error", "The links could not be saved, please try again.");

    gateway.server.faults.drop("Node_BindCommand");
    // Counted before the save, to show that the page reads the table again after a bind without an
    // answer.
    const qsizetype tableReads = sent("Node_BindTableRequest").size();
    saveAndAnswer(AwaitedAnswer::TITLE, AwaitedAnswer::text());
    rest();
    EXPECT_GT(sent("Node_BindTableRequest").size(), tableReads);

    // The muted device cannot give its table, so the page can only close on the gateway's answer
    // to the binds.
    gateway.device(HALL).setMuted(true);
    gateway.server.faults.delay("Node_BindCommand", 3s);
    tap("save_btn");
    expectNoWakeHint();
    clock.advance(1s);
    EXPECT_TRUE(view.strip()->isBusy());
    EXPECT_TRUE(sees("bindings_list"));
    waitUntilGone("bindings_list");
    EXPECT_THAT(links, UnorderedElementsAre(Binding{HALL, 1, 6, FAN, 1}, Binding{HALL, 1, 6, LAMP, 1}));
}

TEST_P(LinksJourney, WithoutAConnectionTheWorkStays)
{
    BindingsView &view = showLinks();
    retarget("Switch to Lamp", "Fan");
    communications().closeConnection();
    tap("save_btn");
    expectMessage("Not connected", "Nothing was saved. Please connect to a Gateway.");
    EXPECT_THAT(rowsOf(view), ElementsAre("Switch>Fan"));
}

TEST_P(LinksJourney, WaitsForASleepingDeviceAndALateDeviceList)
{
    startConnected();
    gateway.device(HALL).setMuted(true);
    BindingsView &view = openLinks();
    clock.advance(5s);
    EXPECT_TRUE(sees("Loading binding table"));
    screenshot("links-waiting");
    // After four requests without an answer the page stops showing itself busy and warns instead.
    waitUntil([&] { return sent("Node_BindTableRequest").size() == 4; });
    EXPECT_FALSE(view.strip()->isBusy());
    // The warning says what went wrong, not what is still awaited.
    EXPECT_TRUE(view.strip()->isAlert());
    EXPECT_EQ(view.strip()->text(), NO_TABLE_YET);

    // The row must still name the Lamp although the cache was emptied before the device answers.
    CacheManager::Instance().clearAll();
    gateway.device(HALL).setMuted(false);
    waitFor("Switch to Lamp");
    clock.advance(30s);
    // One request more than the four before, and none in the 30 s after the table has come.
    EXPECT_EQ(sent("Node_BindTableRequest").size(), 5);
}

IN_BOTH_LAYOUTS(LinksJourney);

class SampleLinksJourney : public EditorJourney
{};

TEST_P(SampleLinksJourney, TheDeviceEditorLeadsToTheLinks)
{
    startInSampleHome();
    editDevice("Wall keypad", "Living Room");
    tap("manage_bindings_btn");
    expectMessage("Hint", WAKE_HINT);
    waitFor("Button 3 to Floor lamp");
    EXPECT_TRUE(sees("Button 4 to Path lights"));
    screenshot("links");
    tap("back_button");
    EXPECT_EQ(textOf("name_tf"), "Wall keypad");
}

// A TEST_P runs only for a fixture that is instantiated, so this one needs its own line beside
// that of LinksJourney.
IN_BOTH_LAYOUTS(SampleLinksJourney);

} // namespace

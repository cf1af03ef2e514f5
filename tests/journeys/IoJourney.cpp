/*
 * Works the pages of a simulated I/O module, and of an I/O Linc, through the user interface and
 * checks the result in the simulated device. Tests put values straight into the module's memory,
 * let a page read them, edit and save, then compare the memory with what should have been written.
 * Muting the module, or setting faults on the gateway's server, stands for silence and refusal,
 * which the pages have to tell apart. Channels count from one on screen but from zero in memory
 * and in stored names.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/processors/ModuleMemory.h"
#include "simulator/devices/insteon/IoLinc.h"
#include "simulator/devices/io/IoModule.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/devices/templates/ControlPage.h"
#include "ui/views/AwaitedAnswer.h"

using sim::IoModule;

namespace {

class IoJourney : public Journey
{
protected:
    void SetUp() override { startInSampleHome(); }

    IoModule &module() { return gateway.device<IoModule>("Workshop I/O"); }

    // The rows are there before their states are known; "Off" at the first output shows that the
    // module has answered.
    void openModule()
    {
        openDevice("Workshop I/O");
        waitUntil([&] { return texts("Output 1").contains("Off"); });
    }

    // Controls stay disabled while their value is being read or their command awaits an answer, so
    // this waits for the end of that exchange.
    void waitUntilEnabled(const QString &target)
    {
        waitUntil([&] { return isEnabled(target); });
    }

    // The row's second text, after its name. Empty if the row has no second text yet, which lets a
    // wait simply try again.
    QString stateOf(const QString &row) { return texts(row).value(1); }
};

TEST_P(IoJourney, TheListFollowsTheModuleAndSwitchesItsOutputs)
{
    openModule();
    EXPECT_EQ(stateOf("Digital input 1"), "On");
    // Index 5 is the sixth input, the row "Analog input 6".
    module().setInput(5, true);
    EXPECT_EQ(stateOf("Analog input 6"), "On");
    screenshot("io-list");

    tap("Switch Output 3");
    waitUntil([&] { return isEnabled("Switch Output 3"); }, 1s);
    // One bit for each output, the lowest for Output 1: 0b0100 is Output 3 alone.
    EXPECT_EQ(module().relays(), 0b0100);
    EXPECT_EQ(stateOf("Output 3"), "On");
    screenshot("io-outputs");

    // With no answer, the switch has to go back to the state it had and become usable again, and
    // the other output must keep its own.
    module().setMuted(true);
    tap("Switch Output 1");
    EXPECT_FALSE(isEnabled("Switch Output 1"));
    waitFor(ControlPage::DEVICE_SILENT);
    EXPECT_TRUE(isEnabled("Switch Output 1"));
    EXPECT_FALSE(isChecked("Switch Output 1"));
    EXPECT_TRUE(isChecked("Switch Output 3"));

    tap("Switch Output 1");
    module().setMuted(false);
    // The module was mute when the switch was tapped, so this frame is the only answer. It has to
    // end the wait at once, as the checks that follow don't wait.
    module().send({.payload = {0xAB, 0x45, 0xFF}});
    EXPECT_TRUE(isEnabled("Switch Output 1"));
    EXPECT_FALSE(isChecked("Switch Output 1"));
    waitFor("The device refused the command.");
}

TEST_P(IoJourney, AnInputsPageWritesOnlyWhatWasEdited)
{
    // A channel's trip values take four bytes, low byte first. For index 5 these are 0x12 + 20 =
    // 0x26 and 0x27, and 0x34 with 0x12 makes 0x1234, shown in decimal as 4660.
    module().memory[0x12 + 4 * 5] = 0x34;
    module().memory[0x13 + 4 * 5] = 0x12;
    openModule();
    tap("Analog input 6");
    waitUntilEnabled("on_to_off_trip_1_tf");
    EXPECT_EQ(textOf("group_tf"), "06");
    EXPECT_EQ(textOf("off_to_on_trip_1_tf"), "4660");
    screenshot("io-analog-input");

    // A copy of the whole memory with just the four edited bytes changed, so that a stray write
    // anywhere shows up in the comparison.
    auto expected = module().memory;
    expected[IoModule::Groups + 5] = 0x2A;
    // The flags of all inputs share this byte; index 5 has bit 5, 0x20.
    expected[IoModule::ActuateOutput] = 1 << 5;
    // 260 is 0x0104, so 0x04 goes to 0x28 and 0x01 to 0x29, right behind the other trip value,
    // which stays 0x1234.
    expected[0x14 + 4 * 5] = 0x04;
    expected[0x15 + 4 * 5] = 0x01;
    type("name_tf", "Tank level");
    tap("actuate_output_ts > switch");
    type("on_to_off_trip_1_tf", "260");
    // What isn't a hexadecimal number is refused, not changed into one.
    type("group_tf", "G-");
    EXPECT_EQ(textOf("group_tf"), "G-");
    tap("save_btn");
    EXPECT_TRUE(sees("Invalid value"));
    tap("OK");
    type("group_tf", "");
    tap("save_btn");
    EXPECT_TRUE(sees("Invalid value"));
    tap("OK");
    type("group_tf", "2a");
    // Leaving with unsaved edits asks first, and "Yes" saves before the page closes, just as the
    // save button would.
    tap("back_button");
    EXPECT_TRUE(sees("Changes have been made.  Save changes?"));
    tap("Yes");
    waitUntilGone("on_to_off_trip_1_tf");
    EXPECT_EQ(module().memory, expected);
    find("Tank level");
    // The module has no place for the name. The app keeps it under the node's address, the kind of
    // channel and the index, here 5 for the sixth input.
    EXPECT_EQ(PersistenceController::Instance().load(QString("%1_Analog_5").arg(module().node.address)),
              "Tank level");

    tap("Digital input 2");
    waitUntilEnabled("on_to_off_cmd2_tf");
    EXPECT_EQ(textOf("group_tf"), "02");
    // Trip values belong to analog inputs only.
    EXPECT_FALSE(sees("on_to_off_trip_1_tf"));
    // A name typed is a change too, though the module doesn't hold it.
    type("name_tf", "Not saved");
    tap("back_button");
    EXPECT_TRUE(sees("Changes have been made.  Save changes?"));
    tap("No");
    waitUntilGone("on_to_off_cmd2_tf");
    find("Digital input 2");
    EXPECT_FALSE(sees("Not saved"));
}

TEST_P(IoJourney, AnOutputsPageSavesItsTimerAndAnUnreadPageOnlyItsName)
{
    openModule();
    tap("Output 2");
    waitUntilEnabled("timer_tf");
    type("timer_tf", "45");
    screenshot("io-output");
    // A save without a connection must be refused with the typed value kept, so that it can be
    // saved after connecting again.
    communications().closeConnection();
    tap("save_btn");
    EXPECT_TRUE(sees("Nothing was saved. Please connect to a Gateway."));
    tap("OK");
    EXPECT_EQ(textOf("timer_tf"), "45");
    communications().connectToAvailableConnections();
    waitUntil([&] { return communications().IsConnected(); });
    // A timer is a byte: a greater one would be kept otherwise than typed, and never read back as saved.
    type("timer_tf", "300");
    tap("save_btn");
    EXPECT_TRUE(sees("Timer: please enter a whole number between 0 and 255."));
    tap("OK");
    EXPECT_EQ(textOf("timer_tf"), "300");
    type("timer_tf", "45");
    tap("save_btn");
    waitUntilGone("timer_tf");
    EXPECT_EQ(module().memory[IoModule::OutputTimers + 1], 45);

    // With all bits set, an unread page that wrote its own defaults would clear this input's bit
    // and be noticed.
    module().memory[IoModule::ActuateOutput] = 0xFF;
    const auto before = module().memory;
    module().setMuted(true);
    tap("Digital input 2");
    EXPECT_FALSE(isEnabled("actuate_output_ts > switch"));
    waitFor(BoundedWait::NO_ANSWER);
    screenshot("io-input-unread");
    module().setMuted(false);
    type("name_tf", "Gate");
    tap("save_btn");
    // Leaves time for a late write before the memory is compared.
    clock.advance(20s);
    find("Gate");
    EXPECT_EQ(module().memory, before);
}

// Save leaves once the module reads back what was written. While the gateway says nothing the edits stay,
// and the channel is read again once the link is back.
TEST_P(IoJourney, AChannelsPageLeavesOnlyOnceTheModuleHoldsItsSettings)
{
    openModule();
    tap("Digital input 2");
    waitUntilEnabled("on_to_off_cmd2_tf");
    type("group_tf", "2b");

    // The gateway gets the save but never answers, so the page stays busy until its wait runs out.
    gateway.server.faults.drop("Node_ClusterCommand", sim::ALWAYS);
    tap("save_btn");
    EXPECT_TRUE(app->contentActiveView()->strip()->isBusy());
    waitFor(AwaitedAnswer::text());
    EXPECT_EQ(app->messagePopup()->title(), AwaitedAnswer::TITLE);
    screenshot("io-input-unanswered");
    tap("OK");
    EXPECT_EQ(textOf("group_tf"), "2b");

    // Meanwhile the module has taken a timer from elsewhere, which the page shows once it reads again.
    clock.advance(ModuleMemory::PATIENCE * ModuleMemory::ATTEMPTS);
    gateway.server.faults.clear();
    // The timer of the second digital input, at index 1. The page shows it in hexadecimal, as
    // "0C".
    module().memory[0x58 + 1] = 0x0C;
    // Forces a new link, after which the page reads the channel again.
    gateway.server.closeLinks();
    waitUntil([&] { return communications().IsConnected(); });
    waitUntil([&] { return textOf("timer_tf") == "0C"; });
    // Reading again fills in the untouched timer but not the edited group. The edit isn't sent by
    // itself either: the module gets 0x2B only with the next save.
    EXPECT_EQ(textOf("group_tf"), "2b");
    EXPECT_NE(module().memory[IoModule::Groups + 1], 0x2B);

    tap("save_btn");
    waitUntilGone("group_tf");
    EXPECT_EQ(module().memory[IoModule::Groups + 1], 0x2B);
    find("Digital input 2");
}

// An error or a refusing status is no silence: the page says at once that it could not save, and keeps
// the edit.
TEST_P(IoJourney, AChannelsPageTellsARefusedWriteAtOnce)
{
    openModule();
    tap("Digital input 2");
    waitUntilEnabled("on_to_off_cmd2_tf");
    finishRequests();
    // Two ways for the gateway to say no, an error and a status that refuses. The page has to
    // treat them alike.
    const std::function<void(sim::Faults &)> refusals[] = {
        [](sim::Faults &faults) { faults.fail("Node_ClusterCommand", sim::ALWAYS); },
        [](sim::Faults &faults) { faults.refuse("Node_ClusterCommand", sim::ALWAYS); },
    };
    // Compared after each refusal, to show that nothing reached the module.
    const quint8 before = module().memory[IoModule::Groups + 1];
    for (const auto &refuse : refusals) {
        type("group_tf", "2b");
        refuse(gateway.server.faults);
        tap("save_btn");
        waitFor("The configuration could not be saved, please try again.", 2s);
        EXPECT_FALSE(sees(AwaitedAnswer::TITLE));
        tap("OK");
        gateway.server.faults.clear();
        EXPECT_EQ(textOf("group_tf"), "2b");
        // What was refused is not tried again behind the user's back.
        clock.advance(ModuleMemory::PATIENCE * ModuleMemory::ATTEMPTS);
        finishRequests();
        EXPECT_EQ(module().memory[IoModule::Groups + 1], before);
    }
    tap("save_btn");
    waitUntilGone("group_tf");
    EXPECT_EQ(module().memory[IoModule::Groups + 1], 0x2B);
}

// All devices' frames go by one request, so a refusal is told only for the device whose frame it was.
TEST_P(IoJourney, AnotherDevicesRefusedFrameLeavesTheSaveWaiting)
{
    openModule();
    tap("Digital input 2");
    waitUntilEnabled("on_to_off_cmd2_tf");
    finishRequests();
    type("group_tf", "2b");
    // Keeps the save waiting for the module while another device's frame is refused.
    module().setMuted(true);
    tap("save_btn");
    clock.advance(300ms);
    ASSERT_FALSE(gateway.server.requests("Node_ClusterCommand").isEmpty());
    // From here on only new requests count, so the check for exactly one below proves that the
    // refusal met the lamp's frame and not a repeated one of the save.
    gateway.server.forgetRequests();
    gateway.server.faults.refuse("Node_ClusterCommand");
    const QList<sim::Device *> devices = gateway.devices();
    const auto lamp = std::ranges::find(devices, QString("Ceiling light"),
                                        [](const sim::Device *device) { return device->node.name; });
    communications().sendCluster({.deviceAddress = (*lamp)->node.address, .endPoint = 1, .clusterID = 6});
    clock.advance(1s);
    ASSERT_EQ(gateway.server.requests("Node_ClusterCommand").size(), 1);
    EXPECT_FALSE(MessagePopup::Instance().isOpen());

    // The save is still under way, so it completes without another tap once the module answers.
    module().setMuted(false);
    waitUntilGone("group_tf", 10s);
    EXPECT_EQ(module().memory[IoModule::Groups + 1], 0x2B);
}

// A frame that the gateway refuses gets no answer: a page that writes one says so at once, and never that
// nothing answered, however long the user waits.
TEST_P(IoJourney, APageTellsARefusedFrameAsARefusal)
{
    openModule();
    finishRequests();
    // No page means that the control is on the list itself; the other one is behind the
    // configuration button.
    const struct
    {
        const char *page;
        const char *control;
    } writes[] = {{nullptr, "Switch Output 1"}, {"configuration_button", "broadcast > switch"}};
    for (const auto &[page, control] : writes) {
        SCOPED_TRACE(control);
        if (page) {
            tap(page);
            waitUntilEnabled(control);
            finishRequests();
        }
        gateway.server.faults.refuse("Node_ClusterCommand", sim::ALWAYS);
        tap(control);
        waitFor(ControlPage::GATEWAY_REFUSED, 2s);
        // Long enough for a wait that was left running to end and put its own message in place of
        // the refusal.
        clock.advance(1min);
        EXPECT_TRUE(sees(ControlPage::GATEWAY_REFUSED));
        EXPECT_FALSE(sees(BoundedWait::NO_ANSWER));
        EXPECT_FALSE(sees(ControlPage::DEVICE_SILENT));
        EXPECT_TRUE(isEnabled(control));
        gateway.server.faults.clear();
    }
}

TEST_P(IoJourney, TheModulesFlagsAndHouseCodeAreSet)
{
    openModule();
    tap("configuration_button");
    waitUntilEnabled("x10_house_tf");
    EXPECT_TRUE(isChecked("broadcast > switch"));
    screenshot("io-configuration");

    type("x10_house_tf", "c");
    // The house code typed above isn't saved yet. Switching a flag must not lose it, nor change
    // the other flags.
    tap("output_timers > switch");
    EXPECT_FALSE(isEnabled("output_timers > switch"));
    waitUntilEnabled("output_timers > switch");
    EXPECT_EQ(module().configuration, IoModule::AnalogInputs | IoModule::Broadcast | IoModule::TimersOn);
    EXPECT_EQ(textOf("x10_house_tf"), "C");

    tap("save_x10_btn");
    waitUntilEnabled("x10_house_tf");
    // C, the third letter, is stored as 2.
    EXPECT_EQ(module().memory[IoModule::House], 2);
    type("x10_house_tf", "");
    tap("save_x10_btn");
    EXPECT_TRUE(sees("Invalid house code"));
    tap("OK");
    clock.advance(2s);

    // The module can't be read now, so what the page shows next can't come from it.
    module().setMuted(true);
    tap("back_button");
    tap("configuration_button");
    EXPECT_EQ(textOf("x10_house_tf"), "C") << "from the cache";
    tap("broadcast > switch");
    waitFor(ControlPage::DEVICE_SILENT);
    // The command got no answer, so the switch returns to on, the state it had before the tap.
    EXPECT_TRUE(isChecked("broadcast > switch"));
    EXPECT_TRUE(isEnabled("broadcast > switch"));
}

// Its page tells the contact in the words of its row in the list ("Input Closed").
TEST_P(IoJourney, AnIoLincShowsItsInputAndSwitchesItsRelay)
{
    auto &linc = gateway.device<sim::IoLinc>("Garage door");
    // Set before the page opens, so that the first reading already finds the input closed.
    linc.setInputClosed(true);
    openDevice("Garage door");
    waitUntil([&] { return stateOf("Digital input 1") == "Closed" && stateOf("Output 1") == "Off"; });
    clock.advance(1s);

    tap("Switch Output 1");
    waitUntilEnabled("Switch Output 1");
    // Checks the device as well as the page, since the switch alone could show a state that the
    // relay never took.
    EXPECT_TRUE(linc.isOn());
    EXPECT_TRUE(isChecked("Switch Output 1"));
    screenshot("io-linc");

    tap("Digital input 1");
    EXPECT_TRUE(sees("IO Linc"));
}

IN_BOTH_LAYOUTS(IoJourney);

} // namespace

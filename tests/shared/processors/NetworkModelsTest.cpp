/*
 * Runs networked device models through a rule fixture, with a simulator at the other end. Changes
 * and effects start at the app's components and devices, and the tests look both at what the app
 * then shows and at what the simulated device received.
 */
#include "fixtures/RuleFixture.h"
#include "shared/processors/network/MessengerValueProcessor.h"
#include "simulator/devices/networked/Messenger.h"
#include "simulator/devices/zigbee/Switch.h"

namespace {

using NetworkModelsTest = RuleFixture;

TEST_F(NetworkModelsTest, NetworkedSwitchesAreSwitchedAndRead)
{
    for (const auto &[model, name] : {std::pair{"Wi-Fi Switch", "Switch"}, {"TCP Light", "Light"}}) {
        ComponentTemplate &load = component(model, name);
        for (const bool on : {true, false}) {
            // The state is checked on both sides: the simulator must have switched, and the app
            // must show it.
            change(load, {on ? "on_val" : "off_val"}, {.value_processor_name = "Switch"});
            EXPECT_EQ(simulated<sim::Switch>(model).isOn(), on) << model;
            EXPECT_EQ(load.getProcessedValue("Switch"), on) << model;
        }
    }
}

TEST_F(NetworkModelsTest, AHueEffectOfAnyLevelHasASentenceAndAChoice)
{
    ExtendedDevice &light = device("Hue Light");
    // The ends of the range become switching off and on, so their sentence and choice carry no
    // level. 40% is 102 of 255 exactly, so it reads back without loss, which 50% would not.
    for (const auto &[percent, sentence, choice] : {std::tuple{0, "Turn Off Switch", "Turn Off Switch"},
                                                    {40, "Change Level to 40% on", "Change Level"},
                                                    {100, "Turn On Switch", "Turn On Switch"}}) {
        const Effect effect = chooseEffect(light, "Change Level", {percent});
        EXPECT_EQ(light.getEffectSummary(effect), sentence + QString(" Hue Light"));
        EXPECT_THAT(activeNames(light.getEffectStates(effect)), testing::ElementsAre(choice));
    }
}

TEST_F(NetworkModelsTest, AnEffectSendsAMail)
{
    // The text holds a quote, a caret and a line break. The first two also delimit the parts of a
    // stored mail, so they must come through unchanged.
    const MailMessage mail{"sam@example.test", "Leak", "It's wet.\n2^3 litres"};
    for (const QString model : {"Messenger", "Vellune Mailer"}) {
        const Effect effect = chooseEffect(device(model), "Send Message", {QVariant::fromValue(mail)});
        EXPECT_EQ(device(model).getEffectSummary(effect), "Send message to: sam@example.test");
        fire(effect);
        // The mail must arrive once, with its three parts in order.
        EXPECT_THAT(simulated<sim::Messenger>(model).mails(),
                    testing::ElementsAre(QStringList{mail.to, mail.subject, mail.message}));
    }
}

} // namespace

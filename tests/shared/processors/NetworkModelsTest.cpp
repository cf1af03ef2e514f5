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
            change(load, {on ? "on_val" : "off_val"}, {.value_processor_name = "Switch"});
            EXPECT_EQ(simulated<sim::Switch>(model).isOn(), on) << model;
            EXPECT_EQ(load.getProcessedValue("Switch"), on) << model;
        }
    }
}

TEST_F(NetworkModelsTest, AnEffectSendsAMail)
{
    const MailMessage mail{"sam@example.test", "Leak", "It's wet.\n2^3 litres"};
    for (const QString model : {"Messenger", "Vellune Mailer"}) {
        const Effect effect = chooseEffect(device(model), "Send Message", {QVariant::fromValue(mail)});
        EXPECT_EQ(device(model).getEffectSummary(effect), "Send message to: sam@example.test");
        fire(effect);
        EXPECT_THAT(simulated<sim::Messenger>(model).mails(),
                    testing::ElementsAre(QStringList{mail.to, mail.subject, mail.message}));
    }
}

} // namespace

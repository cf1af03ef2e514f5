/*
 * Checks the processors for a TCP light's switch and for sending mail, from values to bytes and
 * back to sentences and choices. The mail test builds effects from messages and reads them again,
 * because a mail is stored as a single payload with its parts joined.
 */
#include "shared/processors/ProcessorTest.h"
#include "shared/processors/network/MessengerValueProcessor.h"

namespace {

using NetworkProcessorTest = ProcessorTest;

TEST_F(NetworkProcessorTest, TcpLightSwitch)
{
    ValueProcessor &light = make("TCPLightSwitchValueProcessor", 6);
    EXPECT_EQ(read(light), "92 00: 01 00 00");
    EXPECT_EQ(change(light, {"on_val"}), "12 01: 01");
    // The toggle comes after a change to on, and the frame expected is the one for off.
    EXPECT_EQ(change(light, {"toggle_val"}), "12 01: 00");
    // Only 00 and 01 are states; FF gives no value.
    expectReplies(light, {{1, "00 00 00 10 01", true}, {10, "00 00 10 00", false}, {10, "00 00 10 FF", {}}});

    EXPECT_EQ(wire(light.updateCondition({}, {})), "00: 10 00");
    EXPECT_EQ(light.getConditionSummary(conditionOf(light, "10 01")).text, " is On");
    EXPECT_EQ(light.getConditionSummary(conditionOf(light, "")).text, "");
    EXPECT_EQ(wire(light.updateEffect({}, {})), "02 01:");
    EXPECT_EQ(names(light.getEffectStates(effectOf(light, 2, 2))), "*Turn On|Turn Off");
    // 18 is 0x12, the mode of the direct command above. Effects use 2, so this one has no
    // sentence.
    EXPECT_EQ(light.getEffectSummary(effectOf(light, 18, 1)).text, "");
    EXPECT_EQ(names(light.getSceneResponderStates(responderOf("00 06 01 01"))), "*Value");
}

TEST_F(NetworkProcessorTest, Messenger)
{
    ValueProcessor &messenger = make("MessengerValueProcessor", 0);
    const auto effectFor = [&](const MailMessage &mail) {
        return messenger.updateEffect({QVariant::fromValue(mail)}, {});
    };
    EXPECT_EQ(read(messenger), "none");

    const Effect effect = effectFor({"a", "b", "c"}).value();
    // The bytes spell 'a'^'b'^'c': each part in quotes, with carets between them.
    EXPECT_EQ(effect, effectOf(messenger, 0, 0, "27 61 27 5E 27 62 27 5E 27 63 27"));
    EXPECT_EQ(messenger.getEffectSummary(effect), (Summary{"Send message to: a", true, false}));
    EXPECT_EQ(messenger.updateEffect(messenger.getEffectStates(effect).first().data, {}), effect);
    // An empty value clears the payload and keeps nothing of the earlier mail.
    EXPECT_EQ(wire(messenger.updateEffect({}, effect)), "00 00:");
    // Two parts without quotes are not a mail, so there is no sentence.
    EXPECT_EQ(messenger.getEffectSummary(effectOf(messenger, 0, 0, "61 5E 62")).text, "");

    for (const MailMessage &mail : {MailMessage{"é@x", "It's %3", "2^8\n'^'"}, MailMessage()})
        EXPECT_EQ(held<MailMessage>(messenger.getStateFromEffect(effectFor(mail).value()).value), mail);
    // A caret in the address or subject would look like a separator, and a line break there would
    // begin another mail header, so no effect is built. The body comes last and may hold both.
    for (const MailMessage &mail : {MailMessage{"a^b"}, {"a\r"}, {"a", "^"}, {"a", "b\nBcc: c"}})
        EXPECT_EQ(wire(effectFor(mail)), "none");
}

} // namespace

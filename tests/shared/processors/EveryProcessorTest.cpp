/*
 * Puts every registered processor type through input it was not written for. One test feeds random
 * frames, values and stored records and asserts nothing about the results; it passes if no call
 * crashes, hangs or throws. Another sends empty and cut-off reports and demands that no value
 * comes of them, except from the types listed as answering from memory. A new type joins both
 * tests as soon as the registry returns it.
 */
#include "shared/processors/ProcessorRegistry.h"
#include "shared/processors/ProcessorTest.h"

#include <QRandomGenerator>

namespace {

/// These answer any frame with what they remember, so even an empty one gives a value.
const QStringList ANSWER_FROM_MEMORY{
    "ActivePowerValueProcessor",
    "CustomEndpointSceneControllerValueProcessor",
    "EVInfoValueProcessor",
    "EVStatusValueProcessor",
    "UtilityMeter_MessagesValueProcessor",
    "InsLeakSensorValueProcessor",
    "InsMotionSensorValueProcessor",
    "InsOpenCloseSensorValueProcessor",
    "Pluvix16ValueProcessor",
    "QKFloraValueProcessor",
    "SceneActivateValueProcessor",
    "SceneDeactivateValueProcessor",
    "X10DimmerValueProcessor",
};

// The order matters, as the test of cut-off reports takes the Range element by its index. The last
// element combines the largest 32-bit maximum with a divisor of 0, to bring out overflow and
// division by zero.
const QByteArrayList DATA_ELEMENTS{
    "",
    "<data type='Array'/>",
    "<data type='Array'><item key='0' type='int'>off</item><item key='x'>on_fan</item></data>",
    "<data type='Range' convert='1' dimmer='1'><min>0</min><max>100</max><step>5</step></data>",
    "<data type='MinMax' dimmer='1' part='1'><max>4294967295</max><divisor>0</divisor></data>",
};

class EveryProcessorTest : public ProcessorTest
{
protected:
    EveryProcessorTest()
    {
        component.device.CustomData =
            XmlElement::parse("<DeviceData><zones_count>16</zones_count><digital_inputs>2</digital_inputs>"
                              "<analog_inputs>2</analog_inputs><outputs>4</outputs></DeviceData>");
    }

    template<typename T>
    T pick(std::initializer_list<T> choices)
    {
        return choices.begin()[m_random.bounded(int(choices.size()))];
    }

    /// Mostly bytes that mean something to some processor, as pure noise gets past no check.
    quint8 someByte()
    {
        // One byte in four is drawn from the full range, so values missing from the list below
        // still occur.
        if (m_random.bounded(4) == 0)
            return quint8(m_random.generate());
        // A number listed more than once is drawn more often: 0 has five of the 32 places.
        return pick<quint8>({0,    0,    0,    0,    0,    1,    1,    2,    3,    4,    0x0A,
                             0x11, 0x12, 0x13, 0x18, 0x19, 0x1C, 0x20, 0x21, 0x22, 0x23, 0x25,
                             0x27, 0x29, 0x2A, 0x2B, 0x30, 0x31, 0x32, 0x42, 0xCB, 0xFF});
    }

    Bytes someBytes()
    {
        // The upper bound is exclusive, so lengths run from 0 to 4, 12 or 39, and an empty payload
        // is among them.
        Bytes bytes(m_random.bounded(pick({5, 13, 40})));
        std::generate(bytes.begin(), bytes.end(), [this] { return someByte(); });
        return bytes;
    }

    ControlValue someValue()
    {
        // Mixes missing, textual and negative values with numbers beyond any integer type and NaN,
        // whose conversion to an integer must be guarded.
        return {.value = pick<QVariant>({{}, "on_val", "", "x", -1, 0, 7, 300, 1e30, -1e30, qQNaN()}),
                .comparison = pick<std::optional<Comparison>>({{}, Comparison::STATE_GREATER}),
                .context = pick({"", "cooling", "zone"}),
                .ramp = pick<std::optional<int>>({{}, -1, 99})};
    }

    void exerciseFrames(ValueProcessor &processor)
    {
        processor.processClusterResponse({.mode = pick({0u, 0x40u}),
                                          .cmdID = pick<quint32>({0, 1, 10, someByte()}),
                                          .payload = someBytes()});
        processor.buildCluster(ClusterActionEnum::PREPARE);
        processor.buildCluster(ClusterActionEnum::READ);
        processor.buildCluster(ClusterActionEnum::CHANGE, someValue());
    }

    // Besides random values, the states a processor offers for a damaged record are fed back to
    // it, as a user picking one of them would do. Effects and scene responders get the same
    // treatment.
    void exerciseRecords(const ValueProcessor &processor)
    {
        Condition condition = conditionOf(processor, "", someByte());
        condition.attributesValue = someBytes();
        processor.getConditionSummary(condition);
        processor.updateCondition(someValue(), condition);
        for (const StateEntry &entry : processor.getConditionStates(condition))
            processor.updateCondition(entry.data, condition);

        Effect effect = effectOf(processor, someByte(), someByte());
        effect.methodArgs = someBytes();
        processor.getEffectSummary(effect);
        processor.updateEffect(someValue(), effect);
        for (const StateEntry &entry : processor.getEffectStates(effect))
            processor.updateEffect(entry.data, effect);

        scnResponder responder = responderOf("");
        responder.ResponderExtField = someBytes();
        processor.getSceneResponderSummary(responder);
        processor.updateSceneResponder(someValue(), responder);
        for (const StateEntry &entry : processor.getSceneResponderStates(responder))
            processor.updateSceneResponder(entry.data, responder);

        // UNSET stands in for a number that was never assigned; controllers have no update to
        // exercise, just a summary and states.
        const scnController controller = controllerOf(pick<quint32>({someByte(), UNSET}), someByte());
        processor.getSceneControllerSummary(controller);
        processor.getSceneControllerStates(controller);
    }

private:
    // The constant seed makes a run repeatable. Adding, removing or reordering a draw changes all
    // the input that follows it.
    QRandomGenerator m_random{1};
};

TEST_F(EveryProcessorTest, SurvivesRandomFramesValuesAndRecords)
{
    for (const QString &type : ProcessorRegistry::types()) {
        for (const QByteArray &data : DATA_ELEMENTS) {
            // Processors look at their neighbours and at the frames already sent, so leftovers of
            // the previous type would influence this one.
            component.processors.clear();
            component.sent.clear();
            // The number of data elements is odd, so a given element meets the opposite setting
            // with the next type.
            component.manufSpec = !component.manufSpec;
            ValueProcessor &processor = make(type, 0, data, pick({"Cooling", "Heating"}));
            // The same processor is kept for all rounds, so later input also meets the state that
            // earlier garbage left behind.
            for (int round = 0; round < 60; ++round) {
                exerciseFrames(processor);
                exerciseRecords(processor);
            }
        }
    }
}

TEST_F(EveryProcessorTest, InventsNoValueFromAnEmptyOrCutOffReport)
{
    for (const QString &type : ProcessorRegistry::types()) {
        if (ANSWER_FROM_MEMORY.contains(type))
            continue;
        SCOPED_TRACE(type.toStdString());
        ValueProcessor &processor = make(type, 6, DATA_ELEMENTS[3]);
        // Covers every value a command byte can have, including those no processor handles.
        for (quint32 command = 0; command < 256; ++command) {
            EXPECT_EQ(processor.processClusterResponse(reply(command, "")), QVariant()) << command;
        }
        // Each payload ends before a value begins: 04 00, for instance, is an attribute number
        // without type or data. Commands 1 and 10 are tried because read answers and reports lay
        // out their records differently.
        for (const char *payload : {"00", "2B", "00 00", "04 00"}) {
            for (const quint32 command : {1, 10})
                EXPECT_EQ(processor.processClusterResponse(reply(command, payload)), QVariant()) << payload;
        }
    }
}

TEST_F(EveryProcessorTest, AnUnknownNameMakesNothing)
{
    // The name of the base class is not registered, and the caller gets a null pointer to check.
    EXPECT_EQ(ProcessorRegistry::create({"ValueProcessor"}, component), nullptr);
}

} // namespace

#include "shared/processors/io/QKIO_InputValueProcessor.h"

#include "shared/processors/Insteon.h"
#include "shared/processors/RuleHelpers.h"

namespace {

constexpr quint8 READ_INPUTS = 0x49;

const Bytes TRIGGER_HEAD{0, 0, 1};

} // namespace

std::optional<Command> QKIO_InputValueProcessor::readCommand(const ReadRequest &)
{
    if (getDigitalInputsCount() == 0)
        return std::nullopt;
    return insteon::standard(READ_INPUTS, 0);
}

QVariant QKIO_InputValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    if (const auto pattern = insteon::answerTo({READ_INPUTS}, frame))
        return IOStatusRsp(*pattern);
    return decodeReport(frame);
}

RecordState QKIO_InputValueProcessor::getStateFromSceneController(const scnController &controller) const
{
    if (controller.ControllerEP >= quint32(channelCount(kind())))
        return {.value = -1};
    return {.active = true, .value = int(controller.ControllerEP)};
}

StateEntries QKIO_InputValueProcessor::getSceneControllerStates(const scnController &controller) const
{
    const RecordState state = getStateFromSceneController(controller);
    StateEntries entries;
    for (int input = 0; input < channelCount(kind()); ++input)
        entries.append(
            {.name = inputName(input), .scene = {input, ClusterID()}, .active = state.value == input});
    return withoutOwnerNames(entries);
}

Summary QKIO_InputValueProcessor::getSceneControllerSummary(const scnController &controller) const
{
    const RecordState state = getStateFromSceneController(controller);
    return {.text = inputName(state.value.toInt()), .active = state.active, .custom_endpoint = state.active};
}

RecordState QKIO_InputValueProcessor::getStateFromSceneResponder(const scnResponder &responder) const
{
    const auto input = PayloadReader(responder.ResponderExtField).byteAfter(TRIGGER_HEAD);
    return {.active = input && ValueProcessor::getStateFromSceneResponder(responder).active,
            .value = input.value_or(0)};
}

StateEntries QKIO_InputValueProcessor::getSceneResponderStates(const scnResponder &responder) const
{
    QList<Choice> choices;
    for (int input = 0; input < channelCount(kind()); ++input)
        choices.append({"Trigger " + inputName(input), input, TRIGGER_HEAD + Bytes{quint8(input)}});
    return withoutOwnerNames(responderEntries(getStateFromSceneResponder(responder), sceneTarget(), choices));
}

Summary QKIO_InputValueProcessor::getSceneResponderSummary(const scnResponder &responder) const
{
    const RecordState state = getStateFromSceneResponder(responder);
    return {"Trigger " + inputName(state.value.toInt()), state.active};
}

QString QKIO_InputValueProcessor::inputName(int input) const
{
    const int analog = input - getDigitalInputsCount();
    return analog >= 0 ? QString("Analog Input %1").arg(analog + 1)
                       : QString("Digital Input %1").arg(input + 1);
}

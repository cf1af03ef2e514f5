#include "shared/processors/ProcessorTest.h"

#include "shared/processors/ProcessorRegistry.h"

#include <stdexcept>

namespace {

QString hexText(const Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), bytes.size()).toHex(' ').toUpper();
}

QString wire(const Bytes &head, const Bytes &payload)
{
    return (hexText(head) + ": " + hexText(payload)).trimmed();
}

QString checkedWire(const std::optional<ClusterObject> &frame)
{
    if (frame) {
        EXPECT_EQ(frame->deviceAddress, FakeComponent::ADDRESS);
        EXPECT_EQ(frame->endPoint, quint32(FakeComponent::END_POINT));
    }
    return ::wire(frame);
}

template<typename Record>
Record boundTo(const ValueProcessor &processor)
{
    Record record;
    record.deviceAddress = FakeComponent::ADDRESS;
    record.endPoint = FakeComponent::END_POINT;
    record.clusterID = processor.ClusterID();
    return record;
}

} // namespace

Bytes hex(const char *pairs)
{
    const QByteArray bytes = QByteArray::fromHex(pairs);
    return Bytes(bytes.begin(), bytes.end());
}

ClusterObject reply(quint32 command, const char *payload, quint32 mode)
{
    return {.deviceAddress = FakeComponent::ADDRESS,
            .mode = mode,
            .endPoint = FakeComponent::END_POINT,
            .cmdID = command,
            .payload = hex(payload)};
}

QString wire(const std::optional<ClusterObject> &frame)
{
    return frame ? wire({quint8(frame->mode), quint8(frame->cmdID)}, frame->payload) : "none";
}

QString wire(const std::optional<Effect> &effect)
{
    return effect ? wire({quint8(effect->effectMode), quint8(effect->commandID)}, effect->methodArgs)
                  : "none";
}

QString wire(const std::optional<Condition> &condition)
{
    return condition ? wire({quint8(condition->operator_)}, condition->attributesValue) : "none";
}

QString names(const StateEntries &entries)
{
    QStringList list;
    for (const StateEntry &entry : entries)
        list << (entry.active ? "*" : "") + entry.name;
    return list.join('|');
}

ValueProcessor *FakeComponent::findProcessor(const QString &name) const
{
    for (const auto &processor : processors) {
        if (processor->Name() == name)
            return processor.get();
    }
    return nullptr;
}

void FakeComponent::decodeLocally(const ClusterObject &frame)
{
    for (const auto &processor : processors) {
        if (processor->filterCluster(frame))
            localValues << processor->processClusterResponse(frame);
    }
}

ValueProcessor &ProcessorTest::make(const QString &type, int cluster, const QByteArray &data,
                                    const QString &name)
{
    auto processor = ProcessorRegistry::create({type, name, cluster, XmlElement::parse(data)}, component);
    if (!processor)
        throw std::invalid_argument("not registered: " + type.toStdString());
    return *component.processors.emplace_back(std::move(processor));
}

QString ProcessorTest::prepare(ValueProcessor &processor)
{
    return checkedWire(processor.buildCluster(ClusterActionEnum::PREPARE));
}

QString ProcessorTest::read(ValueProcessor &processor, const ReadRequest &request)
{
    return checkedWire(processor.buildCluster(ClusterActionEnum::READ, {}, request));
}

QString ProcessorTest::change(ValueProcessor &processor, const ControlValue &value)
{
    return checkedWire(processor.buildCluster(ClusterActionEnum::CHANGE, value));
}

void ProcessorTest::expectReplies(ValueProcessor &processor, const QList<Reply> &replies)
{
    for (const auto &[command, payload, value] : replies) {
        SCOPED_TRACE(testing::Message() << processor.Type() << ", command " << command << ": " << payload);
        const QVariant decoded = processor.processClusterResponse(reply(command, payload));
        EXPECT_STREQ(decoded.typeName(), value.typeName());
        EXPECT_EQ(decoded, value);
    }
}

void ProcessorTest::expectNoValueWhenCutOff(ValueProcessor &processor, quint32 command, const char *payload)
{
    ClusterObject frame = reply(command, payload);
    EXPECT_TRUE(processor.processClusterResponse(frame).isValid()) << payload;
    while (!frame.payload.isEmpty()) {
        frame.payload.removeLast();
        EXPECT_EQ(processor.processClusterResponse(frame), QVariant()) << ::wire(frame);
    }
}

Condition ProcessorTest::conditionOf(const ValueProcessor &processor, const char *values, quint32 comparison)
{
    auto condition = boundTo<Condition>(processor);
    condition.attributesValue = hex(values);
    condition.operator_ = comparison;
    return condition;
}

Effect ProcessorTest::effectOf(const ValueProcessor &processor, quint32 mode, quint32 command,
                               const char *arguments)
{
    auto effect = boundTo<Effect>(processor);
    effect.effectMode = mode;
    effect.commandID = command;
    effect.methodArgs = hex(arguments);
    return effect;
}

scnResponder ProcessorTest::responderOf(const char *state)
{
    scnResponder responder;
    responder.ResponderEP = FakeComponent::END_POINT;
    responder.ResponderExtField = hex(state);
    return responder;
}

scnController ProcessorTest::controllerOf(quint32 endPoint, quint32 cluster)
{
    scnController controller;
    controller.ControllerEP = endPoint;
    controller.ControllerCluster = cluster;
    return controller;
}

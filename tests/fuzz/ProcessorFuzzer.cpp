/*
 * Runs fuzzed values through the value processors of all known models. The constructor makes one
 * device per model and lists each pair of component and cluster in m_points. Every input picks one
 * pair, and its remaining bytes are reused as the payload of a report, a condition, an effect and
 * a scene responder. The devices are kept between inputs, so state left by one input can affect
 * the next.
 */
#include "fixtures/DeviceFixture.h"
#include "fuzz/Fuzzing.h"
#include "shared/controllers/DeviceDescriptorManager.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

/// Gives a processor of some model the same bytes as a report, a condition, an effect and a scene state.
class ProcessorTarget : public FuzzTarget, CoreFixture
{
public:
    ProcessorTarget()
    {
        DeviceFixture::registerControls();
        auto &manager = DeviceDescriptorManager::Instance();
        QStringList models = manager.ModelReference().keys();
        // An index into m_points has to mean the same processor in every run, whatever order
        // keys() gives, or a saved input would not reproduce its failure.
        models.sort();
        for (const QString &model : models) {
            Device record;
            // Addresses count up from 1, so no two devices share one.
            record.deviceAddress = quint32(m_devices.size() + 1);
            record.modelId = model;
            m_devices.append(manager.extendDevice(record));
            for (ComponentTemplate *component : m_devices.last()->Components()) {
                for (const ValueProcessor *processor : component->ValueProcessors())
                    m_points.append({component, quint32(processor->ClusterID())});
            }
        }
    }

    void feed(const QByteArray &input) override
    {
        FuzzedDataProvider data(reinterpret_cast<const uint8_t *>(input.data()), size_t(input.size()));
        // The provider takes integers from the end of the input. With 300 points the index uses 2
        // bytes, and mode, command and attribute use 4 more, so a 10-byte input leaves its first 4
        // as the payload. An empty input picks the first point, with zeros and no payload.
        // m_points must not be empty, as the provider aborts on a range that ends below its start.
        const auto [component, cluster] =
            m_points[data.ConsumeIntegralInRange<int>(0, int(m_points.size()) - 1)];
        ExtendedDevice &device = component->ParentExtendedDevice();
        const auto endPoint = quint32(component->EndPoint());
        const quint8 mode = data.ConsumeIntegral<quint8>();
        const quint8 command = data.ConsumeIntegral<quint8>();
        const quint16 attribute = data.ConsumeIntegral<quint16>();
        const std::vector<quint8> rest = data.ConsumeRemainingBytes<quint8>();
        const Bytes bytes(rest.begin(), rest.end());
        const quint32 address = device.deviceAddress;

        device.setCurrentSynchronizedComponent(component);
        // The report is raised on the controller itself, so no gateway connection is needed.
        communications().raise(VelluneCommunicationEvent::CLUSTER_DATA_ARRIVED,
                               {address, mode, endPoint, cluster, command, 0, bytes});

        const Condition condition{.conditionType = Condition::DEVICE_STATE,
                                  .deviceAddress = address,
                                  .endPoint = endPoint,
                                  .clusterID = cluster,
                                  .attributeID = attribute,
                                  .attributesValue = bytes,
                                  .operator_ = command};
        device.getConditionSummary(condition);
        for (const DeviceState &state : device.getConditionStates(condition))
            state.component->setData(state.data, state.vp_name);

        const Effect effect{.effectMode = mode,
                            .deviceAddress = address,
                            .endPoint = endPoint,
                            .clusterID = cluster,
                            .commandID = command,
                            .methodArgs = bytes};
        device.getEffectSummary(effect);
        for (const DeviceState &state : device.getEffectStates(effect))
            state.component->setData(state.data, state.vp_name);

        const scnResponder responder{
            .ResponderAddress = address, .ResponderEP = endPoint, .ResponderExtField = bytes};
        device.getSceneResponderSummary(responder);
        device.getSceneResponderStates(responder);
        component->setInitialSceneResponderData(responder);
        component->getStatesFromSceneResponder();
    }

private:
    QList<std::shared_ptr<ExtendedDevice>> m_devices;
    // The component pointers are plain ones; m_devices keeps the devices they were taken from.
    QList<std::pair<ComponentTemplate *, quint32>> m_points;
};

} // namespace

std::unique_ptr<FuzzTarget> makeFuzzTarget()
{
    return std::make_unique<ProcessorTarget>();
}

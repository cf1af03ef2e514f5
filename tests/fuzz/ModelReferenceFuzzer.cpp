/*
 * Wraps each input in a model reference document, stores it where the descriptor manager reads it,
 * and builds a device of every model that results. Input that isn't well-formed XML inside the
 * wrapper is skipped. The manager is shared by all inputs, so the devices need names that differ
 * across the whole run.
 */
#include "fixtures/DeviceFixture.h"
#include "fuzz/Fuzzing.h"
#include "shared/controllers/DeviceDescriptorManager.h"

#include <QDir>
#include <QFile>

namespace {

/// The input is the models of a stored model reference. A device of each is made, read and offered to the
/// editors.
class ModelReferenceTarget : public FuzzTarget, CoreFixture
{
public:
    ModelReferenceTarget()
    {
        DeviceFixture::registerControls();
        QDir(folder.path()).mkpath("data");
    }

    void feed(const QByteArray &input) override
    {
        const QByteArray document = "<ModelIndicators><version>1000</version>" + input + "</ModelIndicators>";
        if (!XmlElement::parse(document))
            return;
        QFile file(folder.filePath("data/ModelReference.xml"));
        // Opening with WriteOnly alone truncates, so nothing of a longer previous document
        // remains.
        if (!file.open(QFile::WriteOnly) || file.write(document) != document.size())
            qFatal("The model reference could not be written");
        // Closing writes out what QFile has buffered, which readModelReference() needs to find on
        // disk.
        file.close();

        auto &manager = DeviceDescriptorManager::Instance();
        manager.readModelReference();
        for (const QString &model : manager.ModelReference().keys()) {
            Device record;
            record.deviceAddress = 1;
            record.modelId = model;
            record.deviceName =
                QString::number(++m_devicesMade); // An unchanged record would not be extended again.
            use(*manager.extendDevice(record));
        }
    }

private:
    // Default-made conditions and effects stand for an editor opened on nothing yet; the states
    // they yield are written back into their components.
    static void use(ExtendedDevice &device)
    {
        for (ComponentTemplate *component : device.Components())
            component->requestInitialState();
        for (const DeviceState &state : device.getConditionStates({}))
            state.component->setData(state.data, state.vp_name);
        for (const DeviceState &state : device.getEffectStates({}))
            state.component->setData(state.data, state.vp_name);
        device.getSceneControllerStates({});
        device.getSceneResponderStates({});
    }

    qint64 m_devicesMade = 0;
};

} // namespace

std::unique_ptr<FuzzTarget> makeFuzzTarget()
{
    return std::make_unique<ModelReferenceTarget>();
}

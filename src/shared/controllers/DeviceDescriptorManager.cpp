/*
 * Turns a device into an extended device: extendDevice looks for a kept one, finds the model by
 * name, builds the object and fills it with components and their value processors. The model
 * dictionary comes from the ConfigurationManager through an event, and models are parsed from it
 * on demand and cached until the next dictionary. Controls and views are made by factories
 * registered under the names that the models use. A built device is kept, so a factory registered
 * later doesn't add to it.
 */
#include "shared/controllers/DeviceDescriptorManager.h"

#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/devices/DeviceClasses.h"
#include "shared/processors/ProcessorRegistry.h"

namespace {

constexpr std::chrono::seconds HISTORY_REGISTRATION_LIFETIME{2000};

bool isMainCoordinator(const DeviceModel &model)
{
    const QString &view = model.viewName;
    return view == u"Dev_Coordinator" || view == u"Dev_VelluneMeridel" || view == u"Dev_Router";
}

// Both addresses must match, so coordinators of two gateways that share a deviceAddress still
// count as different nodes.
bool isSameNode(const Device &a, const Device &b)
{
    return a.deviceAddress == b.deviceAddress && a.deviceIEEEAddress == b.deviceIEEEAddress;
}

// Gives the device an empty model, and so no components. A nameless device at address 4660 is
// called "Unknown device:4660".
std::shared_ptr<ExtendedDevice> buildWithoutModel(const Device &device)
{
    auto extended = std::make_shared<ExtendedDevice>(device, std::make_shared<DeviceModel>());
    if (extended->deviceName.isEmpty())
        extended->deviceName = "Unknown device:" + QString::number(device.deviceAddress);
    return extended;
}

// Asks for the history of each listed attribute, but not again while the cache still holds its
// key. Address 5, endpoint 1, cluster 6 and attribute 0 give the key hr_5_1_6_0. The stored "hr"
// is only a marker; what counts is that the entry is there and hasn't expired.
void registerHistory(quint32 address, int endPoint, const ComponentModel::Processor &processor)
{
    auto &cache = CacheManager::Instance();
    const int cluster = processor.model.clusterId;
    for (const int attribute : processor.history) {
        const QString key = QString("hr_%1_%2_%3_%4").arg(address).arg(endPoint).arg(cluster).arg(attribute);
        if (!cache.oldObject(key))
            continue;
        cache.saveObject(QString("hr"), key, HISTORY_REGISTRATION_LIFETIME);
        CommunicationsController::Instance().registerNodeHistory(address, quint32(endPoint), quint32(cluster),
                                                                 quint32(attribute));
    }
}

void addProcessors(ComponentTemplate &component, const ComponentModel &model)
{
    for (const ComponentModel::Processor &entry : model.processors) {
        // Without a processor nothing would take the values, so the history isn't registered
        // either.
        auto processor = ProcessorRegistry::create(entry.model, component);
        if (!processor)
            continue;
        component.addValueProcessor(std::move(processor));
        registerHistory(component.ParentExtendedDevice().deviceAddress, model.endpoint, entry);
    }
}

} // namespace

DeviceDescriptorManager::DeviceDescriptorManager()
{
    // Each completed configuration load reads the model reference again.
    ConfigurationManager::Instance().subscribe(ConfigurationManager::ON_CONFIGURATION_COMPLETE, this,
                                               &DeviceDescriptorManager::readModelReference);
    CommunicationsController::Instance().setModelCatalog(this);
}

DeviceDescriptorManager::~DeviceDescriptorManager()
{
    // The controller was given a bare pointer to this object, so it must be withdrawn before the
    // object goes.
    CommunicationsController::Instance().setModelCatalog(nullptr);
}

void DeviceDescriptorManager::registerControl(const QString &type, ControlFactory factory)
{
    m_controls[type] = std::move(factory);
}

void DeviceDescriptorManager::registerView(const QString &name, ViewFactory factory)
{
    m_views[name] = std::move(factory);
}

void DeviceDescriptorManager::readModelReference()
{
    // The flag is set first so that ModelReference(), if called during the read, doesn't start
    // another. The subscription must come before the read too, as the event may be raised within
    // that call. It serves one event, so each read makes its own.
    m_modelReferenceRequested = true;
    auto &configuration = ConfigurationManager::Instance();
    // Ahead of the screens that wait for the same event to extend their devices.
    configuration.subscribe(ConfigurationManager::ON_MODEL_REFERENCE_PARSED, this,
                            [this](const ModelDictionary &dictionary) {
                                m_modelReference = dictionary;
                                // These were parsed from the previous dictionary; findModel parses
                                // them again from the new one when they are asked for.
                                m_models.clear();
                            },
                            {.priority = 1, .once = true});
    configuration.readModelReference();
}

const ModelDictionary &DeviceDescriptorManager::ModelReference()
{
    if (!m_modelReferenceRequested)
        readModelReference();
    return m_modelReference;
}

bool DeviceDescriptorManager::IsModelReferenceParsed() const
{
    return ConfigurationManager::Instance().Model_reference_parsed();
}

std::optional<ModelCatalog::Defaults> DeviceDescriptorManager::modelDefaults(const QString &modelId)
{
    // ModelReference() returns m_modelReference itself, so its iterator may be compared with that
    // member's end. Calling it, rather than using the member, also starts the first read.
    const auto record = ModelReference().constFind(modelId);
    if (record == m_modelReference.cend())
        return std::nullopt;
    return Defaults{record->device_manufacturer_name, record->device_image};
}

std::shared_ptr<const DeviceModel> DeviceDescriptorManager::findModel(const QString &name)
{
    const auto record = ModelReference().constFind(name);
    if (record == m_modelReference.cend())
        return nullptr;
    // The index operator adds a null entry for a new name, which is filled below. Devices with the
    // same model name share the parsed model, hence the const.
    auto &model = m_models[name];
    if (!model)
        model = std::make_shared<DeviceModel>(DeviceModel::parse(*record));
    return model;
}

std::shared_ptr<ExtendedDevice> DeviceDescriptorManager::extendDevice(const std::optional<Device> &device)
{
    return device ? extendDevice(*device) : nullptr;
}

// Devices without a model aren't put into m_devices, so a later call looks again and can find a
// model once the dictionary has arrived.
std::shared_ptr<ExtendedDevice> DeviceDescriptorManager::extendDevice(const Device &device)
{
    if (auto kept = m_devices.value(device.deviceAddress); kept && kept->equals(device))
        return kept;
    if (device.modelId.isEmpty())
        return buildWithoutModel(device);

    // The model id takes precedence; the user descriptor is tried only when the dictionary doesn't
    // have that id.
    auto model = findModel(device.modelId);
    if (!model)
        model = findModel(device.userDescriptor);
    if (!model)
        return buildWithoutModel(device);

    if (isMainCoordinator(*model)) {
        // Removing the node before putting it in front keeps it in the list once, with its newest
        // record: extending B when the list is A, B gives B, A.
        m_mainCoordinators.removeIf([&](const Device &known) { return isSameNode(known, device); });
        m_mainCoordinators.prepend(device);
    }
    auto extended = build(device, model);
    // Replaces an earlier object for this address; whoever still shares the old one keeps it
    // alive.
    m_devices.insert(device.deviceAddress, extended);
    return extended;
}

std::shared_ptr<ExtendedDevice>
DeviceDescriptorManager::build(const Device &device, const std::shared_ptr<const DeviceModel> &model)
{
    auto extended = DeviceClasses::create(device, model);
    // A view name that nobody registered isn't passed on, so the device doesn't offer a view that
    // can't be opened.
    if (m_views.contains(model->configurationViewName))
        extended->setConfigurationViewName(model->configurationViewName);
    extended->setComponents(buildComponents(*extended, *model));
    return extended;
}

std::vector<std::unique_ptr<ComponentTemplate>>
DeviceDescriptorManager::buildComponents(ExtendedDevice &device, const DeviceModel &model) const
{
    std::vector<std::unique_ptr<ComponentTemplate>> components;
    bool manufSpec = true;
    // A copy, since manuf_spec is overwritten below and the model is shared between devices.
    for (ComponentModel entry : model.components) {
        // An unknown type yields an empty function, which must not be called. Its component is
        // skipped before its manuf_spec is looked at, so it has no effect on those that follow.
        const ControlFactory makeControl = m_controls.value(entry.type);
        auto control = makeControl ? makeControl() : nullptr;
        if (!control)
            continue;
        // A component that turns it off does so for all that follow.
        manufSpec = manufSpec && entry.manuf_spec;
        // Flags of true, false, true thus become true, false, false.
        entry.manuf_spec = manufSpec;
        // The processors are created with a reference to the component. Holding it by unique_ptr
        // keeps its address the same when the vector grows.
        components.push_back(std::make_unique<ComponentTemplate>(device, entry, std::move(control)));
        addProcessors(*components.back(), entry);
    }
    return components;
}

quint32 DeviceDescriptorManager::MainCoordinatorDeviceAddress() const
{
    // Extended devices outlast a change of gateway, so only the device list tells whose coordinator one is.
    auto &communications = CommunicationsController::Instance();
    // While the device list is empty, the latest coordinator is taken on trust. Otherwise the
    // first one that the list confirms wins: with B, A known and only A listed, the result is A's
    // address.
    const bool hasList = communications.getDevicesCount() > 0;
    for (const Device &coordinator : m_mainCoordinators) {
        const std::optional<Device> listed = communications.getDevice(coordinator.deviceAddress);
        if (!hasList || (listed && isSameNode(*listed, coordinator)))
            return coordinator.deviceAddress;
    }
    return 0;
}

DeviceDescriptorManager::ViewFactory
DeviceDescriptorManager::getViewDefinition(const ExtendedDevice &device) const
{
    // The "View" suffix is added here, so custom views must be registered with it; configuration
    // views are looked up by their name as it is.
    return m_views.value(device.CustomViewName() + "View");
}

DeviceDescriptorManager::ViewFactory
DeviceDescriptorManager::getConfigurationViewDefinition(const ExtendedDevice &device) const
{
    const std::optional<QString> name = device.ConfigurationViewName();
    return name ? m_views.value(*name) : nullptr;
}

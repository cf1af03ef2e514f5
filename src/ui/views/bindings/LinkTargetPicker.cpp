/*
 * Works out which devices and components can take a link, and holds the pair that is chosen.
 * open() fills the candidates and sets two indexes into them, the choose methods move those
 * indexes, and applyTo() copies the chosen device and endpoint into a link. When no device fits,
 * open() leaves both indexes at -1.
 */
#include "ui/views/bindings/LinkTargetPicker.h"

#include "shared/controllers/DeviceDescriptorManager.h"

namespace {

QString endPointName(quint32 endPoint)
{
    return QString("Endpoint %1").arg(endPoint);
}

} // namespace

QString LinkTargetPicker::componentName(const Link &link)
{
    if (!link.target)
        return {};
    const QList<Component> components = componentsOf(*link.target, link.cluster_id);
    // A link stores the endpoint alone, so of two components on one endpoint the first is named.
    // Without a match, endpoint 3 reads "Endpoint 3".
    const auto found = std::ranges::find(components, link.target_end_point, &Component::end_point);
    return found == components.end() ? endPointName(link.target_end_point) : found->component_name;
}

void LinkTargetPicker::open(const Link &link, const QList<Device> &devices)
{
    m_cluster = link.cluster_id;
    m_candidates.clear();
    m_deviceIndex = m_componentIndex = 0;
    for (const Device &device : devices) {
        const QList<Component> components = componentsOf(device, m_cluster);
        // Each candidate therefore has at least one component, which makes component index 0 valid
        // for it.
        if (components.isEmpty())
            continue;
        if (link.target && link.target->deviceAddress == device.deviceAddress) {
            const auto found = std::ranges::find(components, link.target_end_point, &Component::end_point);
            // The size before the append is the index that this device is about to get: 1 if one
            // candidate was kept before it.
            m_deviceIndex = int(m_candidates.size());
            m_componentIndex = found == components.end() ? 0 : int(found - components.begin());
        }
        m_candidates.append({device, components});
    }
    if (m_candidates.isEmpty())
        m_deviceIndex = m_componentIndex = -1;
    emit changed();
}

void LinkTargetPicker::refill(const QList<Device> &devices)
{
    // The choice is carried over as device address and endpoint, because indexes may shift with
    // the new list. If that device no longer fits, open() falls back to the first candidate.
    Link choice{.cluster_id = m_cluster};
    applyTo(choice);
    open(choice, devices);
}

void LinkTargetPicker::applyTo(Link &link) const
{
    if (m_deviceIndex < 0)
        return;
    const Candidate &chosen = m_candidates[m_deviceIndex];
    link.target = chosen.device;
    link.target_end_point = chosen.components[m_componentIndex].end_point;
}

QStringList LinkTargetPicker::deviceNames() const
{
    QStringList names;
    for (const Candidate &candidate : m_candidates)
        names.append(candidate.device.deviceName);
    return names;
}

QStringList LinkTargetPicker::componentNames() const
{
    QStringList names;
    // For index -1, value() gives an empty candidate, and so an empty list.
    for (const Component &component : m_candidates.value(m_deviceIndex).components)
        names.append(component.component_name);
    return names;
}

void LinkTargetPicker::chooseDevice(int index)
{
    // Choosing the current device again must not reset its component to the first.
    if (index < 0 || index >= m_candidates.size() || index == m_deviceIndex)
        return;
    m_deviceIndex = index;
    m_componentIndex = 0;
    emit changed();
}

void LinkTargetPicker::chooseComponent(int index)
{
    if (index < 0 || index >= componentNames().size())
        return;
    m_componentIndex = index;
    emit changed();
}

QList<LinkTargetPicker::Component> LinkTargetPicker::componentsOf(const Device &device, quint32 cluster)
{
    const auto extended = DeviceDescriptorManager::Instance().extendDevice(device);
    const auto serves = [cluster](const ValueProcessor *processor) {
        return processor->ServerCluster() && quint32(processor->ClusterID()) == cluster;
    };

    QList<Component> components;
    for (const ComponentTemplate *component : extended->Components()) {
        // A component is listed once, however many of its processors match.
        if (std::ranges::any_of(component->ValueProcessors(), serves))
            components.append({component->Name(), quint32(component->EndPoint())});
    }
    return components;
}

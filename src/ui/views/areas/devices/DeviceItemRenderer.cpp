#include "ui/views/areas/devices/DeviceItemRenderer.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/devices/Dev_Coordinator.h"
#include "ui/Quenlith.h"
#include "ui/components/Settling.h"
#include "ui/views/AwaitedAnswer.h"

#include <QRegularExpression>

namespace {

using Control = Tmpl_ComponentTemplate;

constexpr double DIMMED_OPACITY = 0.6;
constexpr double GLOWING_OPACITY = 0.7;
constexpr double FULL_GLOW = 10;

/// Binds each number to the unit after it ("1.1 A", "12.34¢/kWh") and to the label before it ("Price: 12"),
/// so that a wrapping line never parts them: the blank becomes a no-break space, and a stroke within a unit
/// gets word joiners around it.
QString withUnitsBound(QString text)
{
    static const QRegularExpression NUMBER_BLANK(QStringLiteral(R"((?<=\d) (?=[^\s\d])|(?<=:) (?=-?\d))"));
    static const QRegularExpression STROKE(QStringLiteral(R"((?<=\S)/(?=\S))"));
    text.replace(NUMBER_BLANK, QStringLiteral("\u00A0"));
    text.replace(STROKE, QStringLiteral("\u2060/\u2060"));
    return text;
}

} // namespace

std::shared_ptr<DeviceItemRenderer> DeviceItemRenderer::create(const Device &record)
{
    return {new DeviceItemRenderer(record), [](DeviceItemRenderer *row) { row->retire(); }};
}

DeviceItemRenderer::DeviceItemRenderer(const Device &record)
    : m_record(record)
    , m_picture(ConfigurationManager::Instance().getDeviceImage(record.devicePicture))
{}

// A list drops an item some time after its row, and the item's bindings read the row until then.
void DeviceItemRenderer::retire()
{
    QObject *item = m_item;
    leave();
    for (const ComponentTemplate *component : std::exchange(m_shown, {}))
        component->ChildGraphicComponent().unsubscribeAll(this);
    m_device.reset();
    if (item)
        setParent(item);
    else
        delete this;
}

QString DeviceItemRenderer::name() const
{
    const QString name = m_record.deviceName.isEmpty() ? "Device" : m_record.deviceName;
    if (!Quenlith::DEBUG)
        return name;
    return QString("%1 (%2, %3, %4)")
        .arg(name, QString::number(m_record.deviceAddress), m_record.modelId, m_record.userDescriptor);
}

QVariantList DeviceItemRenderer::controls() const
{
    QVariantList controls;
    for (const ComponentTemplate *component : m_shown)
        controls.append(QVariant::fromValue(&component->ChildGraphicComponent()));
    return controls;
}

QString DeviceItemRenderer::stateText() const
{
    // After a silence the device's state is not known until it is read again.
    if (!noAnswer().isEmpty())
        return {};
    QStringList texts;
    for (const ComponentTemplate *component : m_shown)
        texts.append(component->ChildGraphicComponent().stateText());
    texts.removeAll(QString());
    // The picture's spinner says nothing by itself: until the device has told a state, the line says why.
    if (texts.isEmpty() && m_busy)
        return READING;
    return texts.join("  ·  ");
}

QString DeviceItemRenderer::identify() const
{
    return m_device && m_device->identifyTimerInitiated ? QString::number(m_device->identifyTime) : QString();
}

void DeviceItemRenderer::showIn(QQuickItem *item, bool scrolledTo)
{
    leave();
    m_item = item;
    connect(item, &QObject::destroyed, this, &DeviceItemRenderer::leave);
    if (!m_device)
        extend();
    if (m_device->identifyTimerInitiated)
        m_device->resetSync();

    placeControls();
    emit controlsChanged();
    if (!m_timeout && scrolledTo)
        m_dwell.startOnce(DWELL_TIME, [this] { readControls(false); });
    else if (!m_timeout)
        readControls(false);
    // The list places the item by its height as soon as this returns.
    settleLayout(*item);
}

void DeviceItemRenderer::extend()
{
    m_device = DeviceDescriptorManager::Instance().extendDevice(m_record);
    m_device->subscribe(ExtendedDevice::IDENTIFY_TICK, this, &DeviceItemRenderer::changed);
    m_device->subscribe(ExtendedDevice::IDENTIFY_ENDED, this, &DeviceItemRenderer::changed);
    if (m_device->IsUnknownDevice())
        m_device->sendModelIdCluster();

    if (dynamic_cast<Dev_Coordinator *>(m_device.get())) {
        auto &controller = CommunicationsController::Instance();
        controller.subscribe(VelluneCommunicationEvent::DISCOVERY_TICK, this, [this, &controller] {
            showCountdown(QString::number(controller.DiscoveryCurrentTime()), "secs");
        });
        controller.subscribe(VelluneCommunicationEvent::DISCOVERY_COMPLETE, this,
                             [this] { showCountdown({}, {}); });
    }

    for (ComponentTemplate *component : m_device->componentsIn(&Inclusion::device)) {
        if (component->Group() != m_device->CurrentGroup())
            continue;
        m_shown.append(component);
        Control &control = component->ChildGraphicComponent();
        control.subscribe(Control::CHANGE, this, &DeviceItemRenderer::onChange);
        control.subscribe(Control::START_CLUSTER_REQUEST, this, [=, this] { onRequestStarted(*component); });
        control.subscribe(Control::CLUSTER_RESPONSE_TIMEOUT, this, &DeviceItemRenderer::onTimeout);
        connect(&control, &Control::redrawn, this, &DeviceItemRenderer::changed);
    }
    emit changed();
}

void DeviceItemRenderer::leave()
{
    if (!m_item)
        return;
    std::exchange(m_item, nullptr)->disconnect(this);
    m_dwell.stop();
    m_busy = false;
    removeControls();
    m_device->resetSync();
}

void DeviceItemRenderer::placeControls()
{
    m_device->addListener();
    for (const ComponentTemplate *component : std::as_const(m_shown)) {
        component->ChildGraphicComponent().setCurrentState(Control::DEVICE_STATE);
        component->ChildGraphicComponent().addToStage(this);
    }
}

void DeviceItemRenderer::removeControls()
{
    for (const ComponentTemplate *component : std::as_const(m_shown))
        component->ChildGraphicComponent().removeFromStage(this);
}

QString DeviceItemRenderer::noAnswer() const
{
    const bool unanswered = std::ranges::any_of(m_shown, &ComponentTemplate::isUnanswered);
    return unanswered ? QString(AwaitedAnswer::TITLE) : QString();
}

void DeviceItemRenderer::tap()
{
    if (m_timeout)
        reload();
    else if (m_item)
        emit clicked();
}

void DeviceItemRenderer::loadControls(bool force)
{
    const bool wasTimedOut = std::exchange(m_timeout, false);
    if (!m_item)
        return;
    // Coming back on stage starts the retries afresh and frees a control that waited in vain.
    if (force || wasTimedOut) {
        removeControls();
        placeControls();
    }
    readControls(force);
}

// The controls take taps while the device is read: what the user asks goes out ahead of the reads, and a
// state that the device has not told yet is no reason to drop a tap.
void DeviceItemRenderer::readControls(bool force)
{
    m_dwell.stop();
    m_asked = false;
    m_controlsEnabled = true;
    m_line1.clear();
    for (ComponentTemplate *component : m_device->Components()) {
        if (m_shown.contains(component))
            component->ChildGraphicComponent().initializeState(Control::DEVICE_STATE, force);
        appendDescriptions(*component, true);
        m_pictureOpacity = m_customIcon || (m_line2.isEmpty() && m_line3.isEmpty()) ? 1 : DIMMED_OPACITY;
    }
    if (!m_asked && !m_device->isSynchronizedReadUnderWay()) {
        m_controlsEnabled = true;
        m_busy = false;
    }
    emit changed();
}

void DeviceItemRenderer::appendDescriptions(const ComponentTemplate &component, bool skipKnown)
{
    const auto append = [skipKnown](QString &line, const QString &description) {
        const QString text = withUnitsBound(description);
        if (!text.isEmpty() && !(skipKnown && line.contains(text)))
            line += text + u' ';
    };
    m_line1Align = component.DescriptionAlign();
    append(m_line1, component.Description());
    append(m_line2, component.Description2());
    append(m_line3, component.Description3());
}

void DeviceItemRenderer::applyHints(const DisplayHints &hints)
{
    if (!hints.icon.isEmpty()) {
        m_picture = hints.icon;
        m_pictureOpacity = 1;
        m_customIcon = m_line3AtTop = true;
    }
    if (hints.glow_color) {
        m_glowColor = QColor::fromRgb(*hints.glow_color);
        m_glowStrength = FULL_GLOW * hints.glow_strength;
        m_pictureOpacity = GLOWING_OPACITY;
    }
    m_line3FontSize = hints.desc3_font.value_or(m_line3FontSize);
    m_controlsEnabled &= !hints.disable_components;
}

void DeviceItemRenderer::onChange()
{
    m_line1 = m_line2 = m_line3 = QString();
    m_timeout = m_busy = m_keyAsked = false;
    m_controlsEnabled = true;
    for (const ComponentTemplate *component : m_device->Components()) {
        appendDescriptions(*component, false);
        m_line3AtTop = false;
        m_pictureOpacity = m_line2.isEmpty() && m_line3.isEmpty() ? 1 : DIMMED_OPACITY;
        for (const DisplayHints &hints : component->AdditionalData())
            applyHints(hints);
    }
    emit changed();
}

// Nothing ever answers a component without processors, nor does it time out.
void DeviceItemRenderer::onRequestStarted(const ComponentTemplate &component)
{
    if (!m_item || component.ValueProcessorsCount() == 0)
        return;
    m_asked = true;
    m_busy = m_device->DisplayTimeout();
    emit changed();
}

void DeviceItemRenderer::onTimeout()
{
    if (m_device->DisplayTimeout()) {
        m_timeout = true;
        m_busy = m_controlsEnabled = false;
        emit changed();
    }
    // Its controls' reads leave one by one, and go silent one by one: one request for the key serves them
    // all.
    if (m_device->IsAuthenticatedDevice() && !std::exchange(m_keyAsked, true))
        CommunicationsController::Instance().requestPartnerKey(m_record.deviceAddress);
}

void DeviceItemRenderer::showCountdown(const QString &number, const QString &unit)
{
    m_line2 = number;
    m_line3 = unit;
    emit changed();
}

#include "ui/views/areas/devices/ManualDeviceForm.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"
#include "utils/Validator.h"

namespace {

constexpr quint32 AUTO_DETECT = 65535;
constexpr int X10_CODE_COUNT = 16;

QStringList labelsOf(const auto &choices)
{
    QStringList labels;
    for (const auto &choice : choices)
        labels.append(choice.label);
    return labels;
}

/// Only the dots of "1A.2B.3C" are examined.
bool isInsteonId(const QString &id)
{
    return id.size() == 8 && id[2] == '.' && id[5] == '.' && id.count('.') == 2;
}

bool isPicturePath(const QString &path)
{
    return QStringList{"jpg", "cgi", "jpeg"}.contains(path.section('.', -1));
}

bool refuse(const QString &title, const QString &reason)
{
    MessagePopup::show(title, reason);
    return false;
}

bool refuseMissingData()
{
    return refuse("Missing data", "Fill all the required (*) fields");
}

} // namespace

ManualDeviceForm::ManualDeviceForm()
    : m_kinds{{INSTEON_STATE, "INSTEON"},
              {X10_STATE, "X10"},
              {IPCAMERA_STATE, "IP Camera"},
              {IPTHERMOSTAT_STATE, "IP Thermostat"},
              {HUE_STATE, "Philips Hue"}}
    , m_categories{{1, "Dimmer"},
                   {2, "Switch"},
                   {513, "Dual outlet"},
                   {257, "Fan controller"},
                   {5, "Thermostat"},
                   {4, "Irrigation controller"},
                   {7, "Sensor and relay module"},
                   {9, "Energy meter"},
                   {16, "Open/close sensor"},
                   {4097, "Motion sensor"},
                   {4098, "Leak sensor"}}
{
    const auto &communications = CommunicationsController::Instance();
    if (communications.IsFeaturePresent("add_manually_hue_tcp")) {
        m_kinds.insert(4, {WEMO_STATE, "Belkin WeMo"});
        m_kinds.insert(5, {TCPLIGHT_STATE, "TCP Lighting"});
    }
    if (communications.IsFeaturePresent("insteon_auto_detect"))
        m_categories.prepend({AUTO_DETECT, "Auto detect"});
    m_hasX10Types = communications.IsFeaturePresent("x10dimmer");

    connect(m_kind, &FormField::changed, this, [this] {
        m_kindChosen |= m_kind->isEdited();
        emit stateChanged();
    });
}

QStringList ManualDeviceForm::kinds() const
{
    return labelsOf(m_kinds);
}

QStringList ManualDeviceForm::categories() const
{
    return labelsOf(m_categories);
}

QStringList ManualDeviceForm::houseCodes() const
{
    QStringList codes;
    for (int house = 0; house < X10_CODE_COUNT; ++house)
        codes.append(QChar('A' + house));
    return codes;
}

QStringList ManualDeviceForm::unitCodes() const
{
    QStringList codes;
    for (int unit = 1; unit <= X10_CODE_COUNT; ++unit)
        codes.append(QString::number(unit));
    return codes;
}

bool ManualDeviceForm::submit(const QString &name, const QString &picture, const std::optional<Area> &area)
{
    if (state() == INSTEON_STATE)
        return addInsteonModule(name, picture);
    if (state() == X10_STATE)
        return addX10Module(name, picture);
    if (!checkNetworkedDevice(name))
        return false;
    CommunicationsController::Instance().addDeviceManually(name, picture, networkedType(), parameters(),
                                                           area);
    return true;
}

bool ManualDeviceForm::addInsteonModule(const QString &name, const QString &picture)
{
    if (!isInsteonId(m_insteonId->text()))
        return refuse("Incorrect INSTEON Id", "Please check the INSTEON Id again.");
    if (!Validator::validateName(name))
        return refuseMissingData();
    CommunicationsController::Instance().addDevice(name, m_insteonId->text(),
                                                   m_categories.value(m_category->index()).data, picture,
                                                   ModuleKind::Insteon);
    return true;
}

bool ManualDeviceForm::addX10Module(const QString &name, const QString &picture)
{
    if (!Validator::validateName(name))
        return refuseMissingData();
    const QString address = houseCodes().value(m_houseCode->index()) + unitCodes().value(m_unitCode->index());
    const bool isDimmer = m_hasX10Types && x10Types().value(m_x10Type->index()) == "X10 Dimmer";
    CommunicationsController::Instance().addDevice(name, address, 0, picture,
                                                   isDimmer ? ModuleKind::X10Dimmer : ModuleKind::X10);
    return true;
}

bool ManualDeviceForm::checkNetworkedDevice(const QString &name) const
{
    const bool isCamera = state() == IPCAMERA_STATE;
    if (m_host->text().isEmpty() || m_port->text().isEmpty()
        || (isCamera ? m_picturePath->text().isEmpty() : !Validator::validateName(name)))
        return refuseMissingData();
    if (!SaveChecks::isHost(m_host->text(), "Host") || !SaveChecks::isPort(m_port->text(), "Port"))
        return false;
    if (isCamera && !isPicturePath(m_picturePath->text())) {
        return refuse("Invalid data",
                      "Please write a valid image path, like the following: (.jpg, .cgi, .jpeg)");
    }
    // Commas separate the parameters on the wire.
    if (std::ranges::any_of(parameters(), [](const QString &value) { return value.contains(','); }))
        return refuse("Invalid data", "Only the name may contain a comma.");
    return true;
}

QString ManualDeviceForm::fieldPrefix() const
{
    switch (state()) {
    case IPCAMERA_STATE:
        return "ip_camera";
    case IPTHERMOSTAT_STATE:
        return "ip_thermostat";
    case WEMO_STATE:
        return "wemo";
    case HUE_STATE:
        return "hue";
    case TCPLIGHT_STATE:
        return "tcplight";
    case INSTEON_STATE:
    case X10_STATE:
        break;
    }
    return {};
}

QString ManualDeviceForm::networkedType() const
{
    switch (state()) {
    case IPCAMERA_STATE:
        return "IPCamera";
    case IPTHERMOSTAT_STATE:
        return thermostatTypes().value(m_thermostatType->index());
    case WEMO_STATE:
        return wemoTypes().value(m_wemoType->index());
    case HUE_STATE:
        return "Philips Hue";
    case TCPLIGHT_STATE:
        return "TCP Lighting";
    case INSTEON_STATE:
    case X10_STATE:
        break;
    }
    return {};
}

DeviceParams ManualDeviceForm::parameters() const
{
    DeviceParams parameters{{"ip", m_host->text()}, {"port", m_port->text()}};
    if (state() == IPCAMERA_STATE) {
        parameters.insert(DeviceParams{{"picture_path", m_picturePath->text()},
                                       {"control_path", m_controlPath->text()},
                                       {"username", m_username->text()},
                                       {"pass", m_password->text()},
                                       {"upside_down", m_upsideDown->isOn() ? "1" : "0"}});
    }
    return parameters;
}

#include "ui/views/areas/devices/ManualDeviceForm.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/extended/DeviceIdentity.h"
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

/// The known device with that printed address. Two X10 modules on one address are switched together, and
/// the same INSTEON module twice is a slip, but either may be meant.
std::optional<Device> holderOf(const QString &printedAddress)
{
    const QList<Device> devices = CommunicationsController::Instance().getDevices().value_or(QList<Device>());
    const auto found =
        std::ranges::find(devices, std::optional(printedAddress), &DeviceIdentity::printedAddress);
    return found == devices.end() ? std::nullopt : std::optional(*found);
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

bool ManualDeviceForm::isChanged() const
{
    const FormField *const fields[] = {
        m_insteonId,      m_category, m_houseCode,   m_unitCode,    m_x10Type,  m_host,     m_port,
        m_thermostatType, m_wemoType, m_picturePath, m_controlPath, m_username, m_password, m_upsideDown};
    return m_kindChosen || std::ranges::any_of(fields, &FormField::isEdited);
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

void ManualDeviceForm::submit(const QString &name, const QString &picture, const std::optional<Area> &area,
                              const std::function<void(const Addition &)> &add)
{
    if (state() == INSTEON_STATE || state() == X10_STATE) {
        if (const auto module = state() == INSTEON_STATE ? insteonModule(name) : x10Module(name))
            addModule(*module, name, picture, add);
        return;
    }
    if (!checkNetworkedDevice(name))
        return;
    add({"Node_ManualAddDevice", [name, picture, area, type = networkedType(), parameters = parameters()] {
             return CommunicationsController::Instance().addDeviceManually(name, picture, type, parameters,
                                                                           area);
         }});
}

std::optional<ManualDeviceForm::Module> ManualDeviceForm::insteonModule(const QString &name) const
{
    const QString id = m_insteonId->text();
    const std::optional<QString> printed =
        Validator::validateInsteonId(id) ? DeviceIdentity::insteonModule(id) : std::nullopt;
    if (!printed) {
        refuse("Incorrect INSTEON Id",
               "Please check the INSTEON Id again: it is three pairs of hexadecimal "
               "digits (0 to 9 and A to F) with dots between them, such as 1A.2B.3C.");
        return std::nullopt;
    }
    if (!Validator::validateName(name)) {
        refuseMissingData();
        return std::nullopt;
    }
    return Module{id, *printed, m_categories.value(m_category->index()).data, ModuleKind::Insteon};
}

std::optional<ManualDeviceForm::Module> ManualDeviceForm::x10Module(const QString &name) const
{
    if (!Validator::validateName(name)) {
        refuseMissingData();
        return std::nullopt;
    }
    const QString code = houseCodes().value(m_houseCode->index()) + unitCodes().value(m_unitCode->index());
    const bool isDimmer = m_hasX10Types && x10Types().value(m_x10Type->index()) == "X10 Dimmer";
    return Module{code, DeviceIdentity::x10Module(code), 0,
                  isDimmer ? ModuleKind::X10Dimmer : ModuleKind::X10};
}

void ManualDeviceForm::addModule(const Module &module, const QString &name, const QString &picture,
                                 const std::function<void(const Addition &)> &add)
{
    const auto addition = [module, name, picture, add] {
        add({"Node_InsX10AddDevice", [module, name, picture] {
                 auto &communications = CommunicationsController::Instance();
                 if (!communications.IsConnected())
                     return false;
                 communications.addDevice(name, module.id, module.category, picture, module.kind);
                 return true;
             }});
    };
    const std::optional<Device> holder = holderOf(module.printedAddress);
    if (!holder) {
        addition();
        return;
    }
    const QString address = module.printedAddress.section(u':', 1).trimmed();
    const QString kind = module.kind == ModuleKind::Insteon ? "INSTEON ID" : "X10 address";
    MessagePopup::confirm("Address in use",
                          QString("“%1” already has the %2 %3. Do you want to add another module with it?")
                              .arg(holder->deviceName, kind, address),
                          this, addition);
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

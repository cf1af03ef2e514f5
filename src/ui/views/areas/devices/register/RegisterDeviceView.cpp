#include "ui/views/areas/devices/register/RegisterDeviceView.h"

#include "shared/Settings.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"

#include <QRegularExpression>

namespace {

constexpr int MAC_LENGTH = 16;
constexpr auto FAILURE_TITLE = "Registration Failed";
constexpr auto REGISTRATION = "registration";

void keepHexDigits(FormField &field)
{
    static const QRegularExpression others("[^0-9A-Fa-f]");
    if (field.text().contains(others))
        field.reset(field.text().remove(others));
}

} // namespace

RegisterDeviceView::RegisterDeviceView(quint32 coordinator, const QStringList &registered)
    : EditorView("Device Registration", "You made some changes, do you want to save them??", "Save?")
    , m_coordinator(coordinator)
    , m_registered(registered)
{
    connect(m_mac, &FormField::userEdited, this, [this] { keepHexDigits(*m_mac); });
    connect(m_key, &FormField::userEdited, this, &RegisterDeviceView::onKeyEdited);
}

void RegisterDeviceView::onKeyEdited()
{
    const QString code = Settings::Instance().keyLookupCode();
    if (!code.isEmpty() && m_key->text() == code) {
        m_lookupOffered = true;
        emit lookupOfferedChanged();
    }
    keepHexDigits(*m_key);
}

void RegisterDeviceView::lookUp()
{
    const QStringList table = Settings::Instance().MacKeyData();
    for (qsizetype i = 0; i + 1 < table.size(); i += 2) {
        if (table[i].compare(m_mac->text(), Qt::CaseInsensitive) == 0)
            return m_key->reset(table[i + 1]);
    }
}

// The form starts empty, so whatever either field holds was written by the user.
bool RegisterDeviceView::isChanged() const
{
    return !m_mac->text().isEmpty() || !m_key->text().isEmpty();
}

bool RegisterDeviceView::validData() const
{
    return m_mac->text().size() == MAC_LENGTH && !m_key->text().isEmpty();
}

void RegisterDeviceView::save()
{
    if (!validData())
        return MessagePopup::show("Invalid MAC", "Error, MAC address must be 16 characters!");
    // The coordinator keeps one key an address: a second registration replaces the first.
    if (m_registered.contains(m_mac->text(), Qt::CaseInsensitive)) {
        return MessagePopup::confirm(
            "Device already registered",
            QString("The device %1 is already registered. Registering it again replaces its key. Do you "
                    "want to replace it?")
                .arg(m_mac->text().toUpper()),
            this, [this] { send(); });
    }
    send();
}

void RegisterDeviceView::send()
{
    MessagePopup::showBusy("Saving", "Registering your device, please wait...");
    CommunicationsController &communications = CommunicationsController::Instance();
    communications.unsubscribe(VelluneCommunicationEvent::REGISTER_DEVICES_LIST_ARRIVED, this);
    m_answer.start(
        {"Node_RegisterNode"}, [this, mac = m_mac->text()] { onUnanswered(mac); },
        [coordinator = m_coordinator] {
            CommunicationsController::Instance().getRegisterNodeTable(coordinator);
        });
    communications.subscribe(VelluneCommunicationEvent::REGISTER_DEVICES_LIST_CHANGED, &m_answer,
                             [this](bool registered) { onRegisterDevicesChanged(registered); },
                             {.once = true});
    communications.registerNode(m_coordinator, m_mac->text(), m_key->text());
}

// The gateway may still register the device: a table read once it is heard from tells whether it did.
void RegisterDeviceView::onUnanswered(const QString &mac)
{
    MessagePopup::finishBusy(AwaitedAnswer::TITLE, AwaitedAnswer::text(REGISTRATION));
    CommunicationsController::Instance().subscribe(
        VelluneCommunicationEvent::REGISTER_DEVICES_LIST_ARRIVED, this,
        [this, mac](const std::optional<RegisterTable> &table) {
            const auto isDevice = [&](const RegisterTable::Entry &entry) {
                return entry.ieee.compare(mac, Qt::CaseInsensitive) == 0;
            };
            if (!table || std::ranges::none_of(table->keys, isDevice))
                return;
            CommunicationsController::Instance().unsubscribe(
                VelluneCommunicationEvent::REGISTER_DEVICES_LIST_ARRIVED, this);
            m_answer.finish();
            AwaitedAnswer::withdraw(REGISTRATION);
            close();
        });
}

void RegisterDeviceView::onRegisterDevicesChanged(bool registered)
{
    m_answer.finish();
    if (!registered)
        return MessagePopup::finishBusy(
            FAILURE_TITLE, "The device could not be registered. Check its address and key, and try again.");

    MessagePopup::finishBusy("Device Registered", "Your device was registered successfully.");
    close();
}

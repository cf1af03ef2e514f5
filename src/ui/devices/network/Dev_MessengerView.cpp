/*
 * Loads the gateway's mail account into a form and sends it back when saved. The form can't be
 * saved until fill() has run once, either from what the device already holds or when the gateway's
 * answer arrives. A save closes the view only on the gateway's consent. If none comes, the texts
 * sent are kept in m_unanswered and the account is read again, and onInfoArrived() closes the view
 * if the two agree.
 */
#include "ui/devices/network/Dev_MessengerView.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/gateway/ReplyRelay.h"
#include "shared/devices/Dev_Messenger.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/WhenConnected.h"

#include <algorithm>

Dev_MessengerView::Dev_MessengerView(const DeviceViewData &data)
    : DeviceView("Messenger", data)
{}

void Dev_MessengerView::opened()
{
    auto *messenger = device<Dev_Messenger>();
    if (!messenger)
        return;
    messenger->subscribe(Dev_Messenger::MAIL_SETTINGS_INFO_ARRIVED, this, &Dev_MessengerView::onInfoArrived);
    CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::REQUEST_FAILED, this,
                                                   [this](const QString &method) {
                                                       // The event reports failures of all requests, and
                                                       // only that of the reading ends this page's wait.
                                                       if (method == u"Sys_GetMailSettings")
                                                           failWaitUnanswered();
                                                   });
    whenConnected(*this, [this] { load(); });
}

void Dev_MessengerView::load()
{
    // The device is used unchecked: opened() has checked it, and a save can reach this only after
    // a successful fill().
    if (device<Dev_Messenger>()->getInitialState())
        fill();
    else
        beginWaitForGateway("Loading info...", {"Sys_GetMailSettings"});
}

void Dev_MessengerView::fill()
{
    const auto *messenger = device<Dev_Messenger>();
    m_username->report(messenger->Username());
    m_password->report(messenger->Password());
    m_server->report(messenger->Server());
    m_port->report(messenger->Port());
    m_loaded = true;
    emit loadedChanged();
}

QStringList Dev_MessengerView::texts(QString (FormField::*read)() const) const
{
    // The texts keep the order of fields(), which lets two such lists be compared field by field.
    QStringList texts;
    for (const FormField *field : fields())
        texts.append((field->*read)());
    return texts;
}

void Dev_MessengerView::onInfoArrived(const ControllerInfo &info)
{
    if (info.State != InfoKind::MAIL_SETTINGS_INFO_ARRIVED)
        return;
    // Has to come before the comparison, which takes the stored texts to be what the gateway has
    // just told. The sent texts are taken out of the member, so they are compared with one answer
    // only. A removed account is recognised as well: a list of empty texts is not itself an empty
    // list.
    fill();
    endWait();
    // The gateway took the save that went unanswered.
    if (const QStringList sent = std::exchange(m_unanswered, {});
        !sent.isEmpty() && sent == texts(&FormField::storedText)) {
        close();
        return;
    }
    if (std::ranges::any_of(fields(), &QString::isEmpty, &FormField::text)) {
        MessagePopup::show("Missing data",
                           "The Messenger data is incomplete or not configured, please fill all the data");
    }
}

// The gateway sends mail only through a whole account; clearing every field is how one is removed.
bool Dev_MessengerView::canSave() const
{
    if (!m_loaded)
        return false;
    // Must precede the next check, which a fully cleared form would fail too. Host and port aren't
    // checked here, as there are none.
    if (std::ranges::all_of(fields(), &QString::isEmpty, &FormField::text))
        return SaveChecks::isConnected();
    if (std::ranges::any_of(fields(), &QString::isEmpty, &FormField::text)) {
        MessagePopup::show("Missing data",
                           "Please fill all the fields, or clear them all to remove the account.");
        return false;
    }
    return SaveChecks::isHost(m_server->text(), "Mail server") && SaveChecks::isPort(m_port->text(), "Port")
           && SaveChecks::isConnected();
}

void Dev_MessengerView::save()
{
    // A second tap during a save would otherwise send the account twice.
    if (m_saving.isActive() || !canSave())
        return;

    // The view stays, with what was typed, until the gateway has taken the account.
    auto &communications = CommunicationsController::Instance();
    const auto onSilence = [this] {
        strip()->hide();
        MessagePopup::show(AwaitedAnswer::TITLE, AwaitedAnswer::text());
    };
    // The edits stay until the gateway has told what it holds.
    const auto reread = [this, sent = texts(&FormField::text)] {
        // `sent` was copied when the save began, so typing during the wait doesn't alter what is
        // compared.
        m_unanswered = sent;
        load();
    };
    m_saving.start({"Sys_SetMailSettings"}, onSilence, reread);
    // Subscribed before the request goes out below, so that its answer finds a listener. A refusal
    // leaves the view open with the edits.
    communications.subscribe(ReplyRelay::MAIL_SETTINGS_SAVED, &m_saving, [this](bool accepted) {
        m_saving.finish();
        strip()->hide();
        if (accepted)
            close();
        else
            MessagePopup::show("Error", "The settings could not be saved, please try again.");
    });
    strip()->showBusy("Saving...");
    communications.setMailSettings({.server = m_server->text(),
                                    .port = m_port->text(),
                                    .user = m_username->text(),
                                    .pwd = m_password->text()});
}

bool Dev_MessengerView::holdsChanges() const
{
    return std::ranges::any_of(fields(), &FormField::isEdited);
}

void Dev_MessengerView::depart()
{
    // No close() is needed here, since save() closes the view itself once the account is accepted.
    departAsking("Messenger", [this] { save(); });
}

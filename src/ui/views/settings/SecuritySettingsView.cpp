#include "ui/views/settings/SecuritySettingsView.h"

#include "platform/Digest.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/Quenlith.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/settings/LocationSettingsView.h"
#include "utils/Validator.h"

namespace {

constexpr int PIN_LENGTH = 4;
constexpr Milliseconds LOADED_NOTICE_TIME = 100ms;
constexpr Milliseconds REREAD_DELAY = 5s;
constexpr Milliseconds SAVE_LIMIT = 30s;
constexpr Milliseconds COMPLETION_DELAY = 500ms;

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

void readAgain()
{
    controller().GetPin(true);
    controller().GetRecoverMail(true);
}

bool gatewayLacksPin()
{
    return controller().CachedPIN() == CommunicationsController::QWEY_YTE;
}

} // namespace

SecuritySettingsView::SecuritySettingsView()
    : EditorView("Security Settings", "The security settings have been changed, do you want to save them?")
{}

bool SecuritySettingsView::isChanged() const
{
    return m_pin->isEdited() || m_password->isEdited() || m_email->isEdited();
}

// A gateway without a PIN keeps the page until one is typed, whatever else was; what the user typed is
// asked about then; and a gateway that has not told what it lacks can't be secured.
void SecuritySettingsView::back()
{
    if (m_pinReported && !checkPinIsSet())
        return;
    if (isChanged())
        return View::back();
    if (m_emailReported && m_email->text().isEmpty())
        MessagePopup::show("Missing security data", "Recovery Email cannot be empty.");
    else
        View::back();
}

// Untouched, the page has nothing to send and leaves as Back would. No keeps what was typed, to be saved
// or dropped on the way out.
void SecuritySettingsView::save()
{
    if (!isChanged())
        return back();
    if (!checkSavable())
        return;
    MessagePopup::confirm("Save", "Are you sure you want to change security settings?", this,
                          [this] { saveSettings(); });
}

// The question has been asked already.
void SecuritySettingsView::saveWhenLeaving()
{
    if (checkSavable())
        saveSettings();
}

void SecuritySettingsView::opened()
{
    strip()->showBusy("Loading...");
    m_loading.startOnSending(
        {"Sys_GetPin", "Sys_GetRecoverMail"}, [this] { strip()->showAlert(BoundedWait::NO_ANSWER); },
        [this] { strip()->showAlert(BoundedWait::NOT_SENT); });
    controller().subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, this,
                           &SecuritySettingsView::onInfo);
    controller().subscribe(VelluneCommunicationEvent::SET_PASSWORD_RESPONSE, this,
                           &SecuritySettingsView::onPasswordAnswered);
    controller().GetPin();
    controller().GetRecoverMail();
}

bool SecuritySettingsView::holdsPin() const
{
    const QString pin = m_pin->text();
    return pin.size() == PIN_LENGTH
           && std::ranges::all_of(pin, [](QChar unit) { return unit >= u'0' && unit <= u'9'; });
}

bool SecuritySettingsView::checkPinIsSet() const
{
    if (holdsPin() || !gatewayLacksPin())
        return true;
    MessagePopup::show("Missing security data", "Please set a 4 digit number for the PIN.");
    return false;
}

bool SecuritySettingsView::validate_security_fields() const
{
    QString error;
    if (m_pin->isEdited() && !holdsPin())
        error = "PIN must be a 4 digit number.";
    else if (m_pin->isEdited() && m_pin->text() != m_pinConfirmation->text())
        error = "PIN confirmation does not match.";
    else if (!Validator::validateEmail(m_email->text()))
        error = "Invalid Recovery Email.";
    if (m_password->isEdited() && m_password->text() != m_passwordConfirmation->text())
        error += "\nPassword confirmation does not match.";

    if (!error.isEmpty())
        MessagePopup::show("Error", error);
    return error.isEmpty();
}

bool SecuritySettingsView::checkSavable() const
{
    return checkPinIsSet() && validate_security_fields()
           && (!m_password->isEdited() || SaveChecks::isSecret(m_password->text(), "New password"));
}

void SecuritySettingsView::saveSettings()
{
    m_completionTimer.stop();
    Unconfirmed &sent = m_unconfirmed.emplace(Unconfirmed());
    QStringList methods;
    if (m_password->isEdited()) {
        sent.password = true;
        methods.append("Sys_SetPassword");
    }
    if (m_pin->isEdited()) {
        sent.pinDigest = sha1Text(m_pin->text());
        methods.append("Sys_SetPin");
    }
    if (emailChanged()) {
        sent.email = m_email->text();
        methods.append("Sys_SetRecoverMail");
    }
    // A refusal is told at once. A report that still lacks what was sent is told once the save's limit is up,
    // which the wait outlasts.
    if (!methods.isEmpty())
        m_silence.start(
            methods,
            {.refused = [this] { showSaveError(); },
             .silent = [this] { onSilence(); },
             .reread = &readAgain,
             .unsent =
                 [this] { endSave("Not connected", "Nothing was saved. Please connect to a Gateway."); }},
            SAVE_LIMIT + 1s);
    if (sent.password)
        controller().setPassword(m_password->text());
    if (sent.pinDigest)
        controller().setPIN(m_pin->text());
    if (sent.email)
        controller().setRecoveryEmail(m_email->text());

    // The controller needs the new values even if the user has left the page.
    callLater(REREAD_DELAY, &Quenlith::Instance(), &readAgain);
    if (sent.pinDigest || sent.email)
        m_reReads.startOnce(REREAD_DELAY, [this] { watchReReads(); });
    MessagePopup::showBusy("Saving settings...", "Saving security settings", false, this);
    m_saveLimit.startOnSending(
        methods,
        [this] {
            m_silence.finish();
            showSaveError();
        },
        [this] {
            m_silence.finish();
            endSave("Not connected", "Nothing was saved. Please connect to a Gateway.");
        },
        SAVE_LIMIT);
}

// The save has had its outcome: reports that come later, even of what was sent, don't tell another. The edits
// stay for another save.
void SecuritySettingsView::endSave(const QString &title, const QString &text)
{
    m_saveLimit.finish();
    m_reReads.stop();
    controller().unsubscribeAll(&m_reReadWatch);
    m_completionTimer.stop();
    m_unconfirmed.reset();
    MessagePopup::finishBusy(title, text);
}

void SecuritySettingsView::showSaveError()
{
    endSave("Error saving settings...", "Error saving security settings, please try again.");
}

// The outcome is unknown: the reports that follow show what the gateway holds.
void SecuritySettingsView::onSilence()
{
    endSave(AwaitedAnswer::TITLE, AwaitedAnswer::text());
}

// The gateway may have taken what was sent: the outcome is as unknown as after a silent save.
void SecuritySettingsView::watchReReads()
{
    controller().subscribe(
        VelluneCommunicationEvent::REQUEST_UNANSWERED, &m_reReadWatch, [this](const QString &method) {
            const bool confirms = m_unconfirmed
                                  && ((method == "Sys_GetPin" && m_unconfirmed->pinDigest)
                                      || (method == "Sys_GetRecoverMail" && m_unconfirmed->email));
            if (!confirms)
                return;
            m_silence.finish();
            onSilence();
            controller().readAgainWhenHeard(&m_reReadAgain, &readAgain);
        });
}

void SecuritySettingsView::onInfo(const ControllerInfo &info)
{
    if (info.State == InfoKind::PIN_ARRIVED)
        onPinReported();
    else if (info.State == InfoKind::RECOVER_EMAIL_ARRIVED)
        onEmailReported();
}

void SecuritySettingsView::onPinReported()
{
    m_pin->setPrompt(gatewayLacksPin() ? "Please set a PIN." : "");
    if (!std::exchange(m_pinReported, true)) {
        if (gatewayLacksPin())
            m_missingData = m_pin->prompt() + "\r\n";
        showMissingData();
    }

    if (m_unconfirmed && m_unconfirmed->pinDigest == controller().CachedPIN())
        m_unconfirmed->pinDigest.reset();
    checkAfterSave();
}

void SecuritySettingsView::onEmailReported()
{
    const QString address = controller().RecoverEmail().value_or(QString());
    m_email->report(address);
    m_email->setPrompt(address.isEmpty() ? "Please set a Recovery Email." : "");
    if (!std::exchange(m_emailReported, true)) {
        m_loading.finish();
        strip()->show(true, LOADED_NOTICE_TIME);
        if (address.isEmpty())
            m_missingData += (m_missingData.isEmpty() ? "" : "\n") + m_email->prompt() + "\r\n";
        showMissingData();
    }

    if (m_unconfirmed && m_unconfirmed->email == address)
        m_unconfirmed->email.reset();
    checkAfterSave();
}

void SecuritySettingsView::showMissingData() const
{
    if (!m_missingData.isEmpty())
        MessagePopup::show("Missing security data.", m_missingData);
}

// The controller has stored an accepted password with the connection.
void SecuritySettingsView::onPasswordAnswered(bool accepted)
{
    if (!accepted || !m_unconfirmed)
        return;
    m_unconfirmed->password = false;
    checkAfterSave();
}

void SecuritySettingsView::checkAfterSave()
{
    if (m_unconfirmed && m_unconfirmed->isEmpty())
        m_completionTimer.startOnce(COMPLETION_DELAY, [this] { complete(); });
}

void SecuritySettingsView::complete()
{
    m_saveLimit.finish();
    m_unconfirmed.reset();
    if (std::exchange(controller().firs_time_run, false)) {
        MessagePopup::show("Location Settings", "Let's make sure your Location Settings are correct.",
                           MessagePopup::OK_TYPE, &Quenlith::Instance(), {.onCommit = [] {
                               Quenlith::Instance().pushContentView<LocationSettingsView>();
                           }});
    } else {
        MessagePopup::finishBusy("Settings saved", "Your security settings have been saved.");
    }
    close();
}

/*
 * Stands behind the cloud account's forms for login, profile and password recovery. It reads the
 * form fields, checks them and hands the values to CommunicationsController, whose replies to a
 * recovery come back as events. A Profile is a copy of the fields at one moment, which the checks
 * and saveProfile work on. saveProfile checks nothing itself, so its caller runs the checks
 * through pass first.
 */
#include "ui/views/account/AccountForms.h"

#include "shared/controllers/PersistenceController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/account/CloudAnswer.h"
#include "utils/Validator.h"

namespace {

using Events = VelluneCommunicationEvent;

// Counted in UTF-16 units, as QString::size does, so a character beyond U+FFFF counts as two.
constexpr qsizetype SHORTEST_PASSWORD = 8;

struct Unit
{
    // The value exchanged with the cloud as tempfmt; name is the text for the user.
    const char *data;
    const char *name;
};

// The index of m_unit is a position in this table, and unitNames lists the names in the same
// order. The first entry is also the fallback for a unit that showProfile doesn't find.
constexpr Unit UNITS[] = {{"fahrenheit", "Fahrenheit (°F)"}, {"celsius", "Celsius (°C)"}};

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

} // namespace

// The unit is not asked for, as profile() takes it from UNITS and it is never blank.
bool AccountForms::Profile::isComplete() const
{
    return std::ranges::all_of(std::array{name, lastname, email, password, confirmation},
                               [](const QString &text) { return Validator::validateLenght(text); });
}

bool AccountForms::Profile::hasLongPassword() const
{
    return password.size() >= SHORTEST_PASSWORD;
}

AccountForms::AccountForms()
{
    clearLogin();

    // The confirmation may be hidden now, where it could not be corrected.
    connect(m_newPassword, &FormField::userEdited, this, [this] {
        // A confirmation left behind would make passwordsMatch fail against the emptied password.
        if (m_newPassword->text().isEmpty())
            m_confirmation->reset();
    });
}

QStringList AccountForms::unitNames()
{
    QStringList names;
    for (const Unit &unit : UNITS)
        names.append(unit.name);
    return names;
}

QString AccountForms::whyAnAccount()
{
    return "Creating an account allows you to discover and register your gateway to Quenlith cloud. This "
           "allows easy access to your Gateway from anywhere you have internet.";
}

// Shows the first check that does not hold and no other, so the order of the list decides which
// complaint the user sees. The conditions are all worked out before the call, so a later one can't
// rely on an earlier one having held.
bool AccountForms::pass(std::initializer_list<Check> checks)
{
    const Check *failed = std::ranges::find(checks, false, &Check::holds);
    if (failed != checks.end())
        MessagePopup::show(failed->title, failed->complaint);
    return failed == checks.end();
}

AccountForms::Check AccountForms::passwordsMatch(const Profile &profile, const char *title)
{
    return {profile.password == profile.confirmation, title, "Passwords do not match."};
}

AccountForms::Check AccountForms::emailIsValid(const Profile &profile)
{
    return {Validator::validateEmail(profile.email), "Email error", "Invalid email address"};
}

// True means that the login was sent, not that the cloud has accepted it.
bool AccountForms::logIn()
{
    const QString username = m_username->text();
    const QString password = m_password->text();
    if (!pass({{!username.isEmpty() && !password.isEmpty(), "Missing data", "Please fill all the fields"}}))
        return false;

    if (m_remember->isOn()) {
        PersistenceController::Instance().saveEncrypted(PersistenceController::CLOUD_USERNAME, username);
        PersistenceController::Instance().saveEncrypted(PersistenceController::CLOUD_PASS, password);
    }
    controller().CloudLogin(username, password);
    return true;
}

// The login that is kept for the next start, if any, shows as it stands.
void AccountForms::clearLogin()
{
    PersistenceController &store = PersistenceController::Instance();
    const std::optional<QString> username = store.loadEncrypted(PersistenceController::CLOUD_USERNAME);
    m_username->reset(username.value_or(QString()));
    m_password->reset();
    // On only if both the name and the password are stored. The stored password is looked up for
    // this test and is not put into its field.
    m_remember->reset(username && store.loadEncrypted(PersistenceController::CLOUD_PASS));
}

AccountForms::Profile AccountForms::profile() const
{
    return {.name = m_firstName->text(),
            .lastname = m_lastName->text(),
            .email = m_email->text(),
            .password = m_newPassword->text(),
            .confirmation = m_confirmation->text(),
            .tempfmt = UNITS[m_unit->index()].data};
}

void AccountForms::showProfile(const CloudUser &user)
{
    // Empties the password and its confirmation too, so that nothing typed earlier is taken for a
    // change to this user's password.
    clearProfile();
    m_firstName->reset(user.name);
    m_lastName->reset(user.lastname);
    m_email->reset(user.email);
    // Finds the position of the user's unit: "celsius" gives 1. An unknown or empty value reaches
    // the end of the table and gives 0, Fahrenheit.
    const Unit *unit =
        std::ranges::find_if(UNITS, [&](const Unit &each) { return user.tempfmt == each.data; });
    m_unit->reset(unit == std::end(UNITS) ? 0 : int(unit - UNITS));
}

void AccountForms::lowerCaseEmail()
{
    m_email->reset(m_email->text().toLower());
}

void AccountForms::saveProfile(bool update)
{
    const Profile entered = profile();
    controller().CloudRegister(entered.name, entered.lastname, entered.email, entered.password,
                               entered.tempfmt, update);
}

// Leaves m_unit as it is; showProfile sets it separately.
void AccountForms::clearProfile()
{
    for (FormField *field : {m_firstName, m_lastName, m_email, m_newPassword, m_confirmation})
        field->reset();
}

void AccountForms::recoverPassword(const QString &busyText, const QString &failureText)
{
    // Both subscriptions are made before the request goes out, so that its reply finds a listener.
    // The typed address is cleared on success alone, which leaves it in place for another try
    // after a failure.
    controller().subscribe(Events::ON_ACCOUNT_PASS_RECOVER, this, [this](const RecoveryReply &reply) {
        if (reply.success) {
            clearRecovery();
            emit recoveryMailSent();
        }
        const char *usual = reply.success ? "Email sent, please check your email."
                                          : "There was an error sending the instructions please try again.";
        MessagePopup::finishBusy("Recover Password", messageOr(reply.message, usual));
    });
    // Holds its own copy of failureText, as the event can come after this method has returned.
    controller().subscribe(Events::ON_ACCOUNT_PASS_RECOVER_ERROR, this,
                           [failureText] { MessagePopup::finishBusy("Recover error", failureText); });
    MessagePopup::showBusy("Sending Email", busyText, false, this);
    controller().recoverAccountPassword(recoveryEmail());
}

// Drops every subscription that this object has with the controller, not just the two from
// recoverPassword. One added for another purpose would go too.
void AccountForms::ignoreRecovery()
{
    controller().unsubscribeAll(this);
}

/*
 * Offers discovery, query, restart and hard reset for a Vellune gateway, and shows the channel
 * that its settings report. Query, restart and reset refuse to begin while an answer is awaited,
 * and set up their wait before they send. Results appear in the strip through `m_result` or the
 * handlers given to those waits.
 */
#include "ui/devices/coordinators/Dev_VelluneMeridelView.h"

#include "platform/Numbers.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/devices/Dev_VelluneMeridel.h"
#include "ui/components/popups/MessagePopup.h"

namespace {

// A successful query thus keeps its busy text for one more second, and its result then shows for
// another.
constexpr Milliseconds RESULT_DELAY = 1000ms;
constexpr Milliseconds RESULT_TIME = 1000ms;

} // namespace

Dev_VelluneMeridelView::Dev_VelluneMeridelView(const DeviceViewData &data)
    : RadioView("Vellune Gateway", data)
{}

// Null when the device is of another class, so the actions check it before they use the settings
// or the address.
Dev_Coordinator *Dev_VelluneMeridelView::coordinator() const
{
    return device<Dev_VelluneMeridel>();
}

void Dev_VelluneMeridelView::opened()
{
    if (!coordinator())
        return;
    settings().subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, this, [this] {
        m_channel = settings().Channel();
        emit channelChanged();
    });
    // Asked for after subscribing, so that the answer reaches the handler above.
    settings().getInitialState();
}

void Dev_VelluneMeridelView::discover()
{
    if (!coordinator())
        return;
    const bool stops = CommunicationsController::Instance().InDiscovery();
    // A stop takes 0 seconds without reading the field, whatever is typed there.
    const std::optional<int> seconds = stops ? std::optional(0) : discoverSeconds();
    if (!seconds)
        return;
    toggleDiscovery(*seconds,
                    {"Device discovery",
                     QString("You are about to discover devices, this operation will last %1 seconds, in "
                             "which you can add new devices to your network. Do you want to start "
                             "discovering devices?")
                         .arg(*seconds)},
                    {"Device discovery in progress",
                     "The device discovery operation is beign processed, do you want to stop the process?"});
}

void Dev_VelluneMeridelView::query()
{
    if (!coordinator() || isAwaiting())
        return;
    // A result still pending from an earlier query would otherwise replace the new busy text.
    m_result.stop();
    strip()->showBusy("Connecting to the gateway...");
    awaitAnswer(InfoKind::PING_RESPONSE, "The gateway refused the query, please try again.",
                [this] { showResult("Connection Successful"); });
    CommunicationsController::Instance().pingController(address());
}

void Dev_VelluneMeridelView::restart()
{
    if (!coordinator() || isAwaiting())
        return;
    m_result.stop();
    strip()->showBusy("Restarting the controller...");
    awaitRestart([this] { strip()->showNotice("Controller restarted", RESULT_TIME); }, 0ms, RESULT_DELAY);
    CommunicationsController::Instance().softReset(address());
}

void Dev_VelluneMeridelView::clearData()
{
    if (!coordinator() || isAwaiting())
        return;
    MessagePopup::confirm(
        "Hard reset",
        "Clearing all settings will delete all Devices, Areas and Wizards. Are you sure you "
        "want to proceed?",
        this, [this] {
            // Runs only once the user confirms, and the wait precedes the reset so that a quick
            // answer isn't missed.
            awaitClearing("Hard reset", "Clearing settings...");
            CommunicationsController::Instance().hardReset(address());
        });
}

void Dev_VelluneMeridelView::showResult(const QString &success)
{
    m_result.startOnce(RESULT_DELAY, [this, success] { strip()->showNotice(success, RESULT_TIME); });
}

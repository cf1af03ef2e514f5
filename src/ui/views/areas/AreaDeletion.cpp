/*
 * Judges a deletion by the area lists that arrive, not by a direct reply. A list without the area
 * means success, and silence ends the wait with its own text.
 */
#include "ui/views/areas/AreaDeletion.h"

#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"

namespace {

constexpr auto TITLE = "Delete Area";

/// One list follows the gateway's answer and one the re-read, in either order.
constexpr int LISTS_TO_COME = 2;

} // namespace

void AreaDeletion::start(const Area &area)
{
    m_areaId = area.areaID;
    m_listsWithArea = 0;
    MessagePopup::showBusy(TITLE, "Deleting...", false, this);
    m_wait.start([this] { finish(BoundedWait::NO_ANSWER); });

    auto &controller = CommunicationsController::Instance();
    // Subscribed before the request goes out, so that no list is missed.
    controller.subscribe(VelluneCommunicationEvent::ON_GET_AREAS_SUCCEEDED, this,
                         &AreaDeletion::onAreasArrived);
    controller.remove(area);
}

void AreaDeletion::onAreasArrived(const QList<Area> &areas)
{
    // The first list that still has the area proves nothing; the second one ends it as failed.
    if (std::ranges::find(areas, m_areaId, &Area::areaID) == areas.end())
        finish("Area deleted.");
    else if (++m_listsWithArea == LISTS_TO_COME)
        finish("The area could not be deleted, please try again.");
}

void AreaDeletion::finish(const QString &outcome)
{
    m_wait.finish();
    // Keeps later lists from reporting a second outcome.
    CommunicationsController::Instance().unsubscribeAll(this);
    MessagePopup::finishBusy(TITLE, outcome);
}

/*
 * Gets a picture from the camera or a file, uploads it, and then puts its name on an area or
 * device. Saving has two stages: MediaManager uploads and reports back, then onUploaded() stores
 * the record and awaitPicture() watches the lists for the new name. m_uploadName spans both
 * stages: while it is set a save is under way, and success and failure both clear it. A failure in
 * the second stage first undoes the local changes in onRecordNotSaved() and then joins the path of
 * a failed upload.
 */
#include "ui/views/areas/MediaEditView.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/MediaManager.h"
#include "shared/extended/ExtendedDevice.h"
#include "ui/components/popups/MessagePopup.h"

#include <QQuickItemGrabResult>

namespace {

/// One list follows the gateway's answer, and one the re-read.
constexpr int LISTS_TO_COME = 2;

CommunicationsController &communications()
{
    return CommunicationsController::Instance();
}

} // namespace

MediaEditView::MediaEditView(Request request, Subject subject)
    : View("Edit Picture Source")
    , m_request(request)
    , m_subject(std::move(subject))
{}

void MediaEditView::showCameraIn(QQuickItem *holder)
{
    m_videoHolder = holder;
    MediaManager::Instance().requestCamera(holder);
}

void MediaEditView::take()
{
    // The grab finishes later, so m_grab has to hold the result until it is ready. It can be null,
    // and then no image is passed on.
    m_grab = m_videoHolder ? m_videoHolder->grabToImage() : nullptr;
    if (m_grab) {
        connect(m_grab.get(), &QQuickItemGrabResult::ready, this,
                [this] { MediaManager::Instance().setBitmapData(m_grab->image()); });
    }
}

void MediaEditView::chooseFile()
{
    MediaManager::Instance().requestPictures();
}

void MediaEditView::save()
{
    MediaManager &media = MediaManager::Instance();
    const bool isArea = std::holds_alternative<Area>(m_subject);
    if (!media.uploadPic(isArea ? MediaManager::AREAS_CONTEXT : MediaManager::DEVICE_CONTEXT)) {
        MessagePopup::show("Error", SAVE_ERROR);
        return;
    }
    // The name is taken once the upload has been accepted. From here on, leaving the view aborts
    // the upload.
    m_uploadName = media.LastName();
    MessagePopup::showBusy("Uploading...", "Saving the picture, please wait...");
    emit changed();
}

void MediaEditView::opened()
{
    // All subscriptions come before chooseFile(), so an early answer isn't lost. The camera isn't
    // started here, as it needs the item that showCameraIn() passes.
    MediaManager &media = MediaManager::Instance();
    media.subscribe(MediaManager::ON_MEDIA_LOADED, this, &MediaEditView::onMediaLoaded);
    media.subscribe(MediaManager::ON_CANCEL_SELECTION, this, &MediaEditView::onSelectionCancelled);
    media.subscribe(MediaManager::ON_CAMERA_ERROR, this, &MediaEditView::onCameraError);
    media.subscribe(MediaManager::ON_SAVE_SUCCESFUL, this, &MediaEditView::onUploaded);
    media.subscribe(MediaManager::ON_SAVE_ERROR, this, [this] { onUploadFailed(SAVE_ERROR); });
    media.subscribe(MediaManager::IO_ERROR, this,
                    [this] { onUploadFailed("Error uploading the picture, please try again"); });
    media.subscribe(MediaManager::SECURITY_ERROR, this, [this] {
        onUploadFailed("There was an error saving the file, please try again", "Security Error");
    });
    if (!usesCamera())
        chooseFile();
}

void MediaEditView::leaving()
{
    MediaManager::Instance().closeCamera();
    m_recordWait.finish();
    communications().unsubscribeAll(this);
    if (m_uploadName) {
        MediaManager::Instance().abortUpload();
        MessagePopup::close();
    }
}

void MediaEditView::onMediaLoaded(const LoadedPicture &picture)
{
    m_image = picture.bd;
    emit changed();
}

void MediaEditView::onSelectionCancelled()
{
    // With a picture already loaded, cancelling a further choice keeps the view and that picture.
    if (!hasImage())
        close();
}

void MediaEditView::onCameraError()
{
    m_cameraFailed = true;
    emit changed();
}

void MediaEditView::onUploaded()
{
    // A success reported after the save has ended is ignored, so no record is stored for it.
    if (!m_uploadName)
        return;
    const Area *area = std::get_if<Area>(&m_subject);
    // The local area is stored without a gateway, so it alone may go on while disconnected.
    const bool isLocal = area && area->areaID == Area::LOCAL_ID;
    if (!isLocal && !communications().IsConnected())
        onUploadFailed(SAVE_ERROR);
    else if (area)
        saveArea(*area);
    else
        saveDevice(*std::get<std::shared_ptr<ExtendedDevice>>(m_subject));
}

// Success is a list in which some record carries the new name. A first list without it is let
// pass, as it may precede the re-read; a second one without it ends the save as failed. The count
// starts at 0 for each attempt.
template<typename Record>
void MediaEditView::awaitPicture(Event<QList<Record>> arrived, QString Record::*field,
                                 const QString &requests)
{
    m_listsWithoutPicture = 0;
    m_recordWait.startOnSending(
        [requests](const QString &method) { return method.startsWith(requests); },
        [this] { onRecordNotSaved(); },
        [this] { onRecordNotSaved("Nothing was saved. Please connect to a Gateway.", "Not connected"); });
    communications().subscribe(arrived, this, [this, field](const QList<Record> &records) {
        if (std::ranges::count(records, pictureName(), field) > 0)
            onSaved();
        else if (++m_listsWithoutPicture == LISTS_TO_COME)
            onRecordNotSaved();
    });
}

// The area is a copy, so m_subject keeps its former picture and a failure has just m_savedArea to
// clear. The local area is done at once, with no list to wait for.
void MediaEditView::saveArea(Area area)
{
    area.picName = pictureName();
    m_savedArea = area;
    communications().saveOrUpdate(area);
    if (area.areaID == Area::LOCAL_ID) {
        onSaved();
        return;
    }
    awaitPicture(VelluneCommunicationEvent::ON_GET_AREAS_SUCCEEDED, &Area::picName, "Areas_");
    communications().getAreas(true);
}

void MediaEditView::saveDevice(ExtendedDevice &device)
{
    // The device is shared, so whoever else holds it sees the new name before the gateway confirms
    // it. The former name is kept for onRecordNotSaved() to put back.
    m_formerDevicePicture = std::exchange(device.devicePicture, pictureName());
    communications().saveOrUpdate(device.record());
    awaitPicture(VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, &Device::devicePicture, "Node_");
    communications().getDevices(std::nullopt, true);
}

void MediaEditView::onSaved()
{
    m_recordWait.finish();
    communications().unsubscribeAll(this);
    // Must come before close(): leaving() takes a set name for an upload under way and would abort
    // it and close the popup that tells of the success.
    m_uploadName.reset();
    MessagePopup::finishBusy("Upload complete", "The picture was successfuly saved");
    close();
}

void MediaEditView::onRecordNotSaved(const QString &reason, const QString &title)
{
    m_recordWait.finish();
    // Without this, a list arriving later could report a second outcome for the same save.
    communications().unsubscribeAll(this);
    m_savedArea.reset();
    if (const auto *device = std::get_if<std::shared_ptr<ExtendedDevice>>(&m_subject))
        (*device)->devicePicture = m_formerDevicePicture;
    onUploadFailed(reason, title);
}

// Ends a failure of either stage. The view stays open with its picture, so the user can try to
// save again.
void MediaEditView::onUploadFailed(const QString &reason, const QString &title)
{
    m_uploadName.reset();
    MessagePopup::finishBusy(title, reason);
    emit changed();
}

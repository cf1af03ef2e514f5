/*
 * Backs the callout that picks a picture: it fills the tiles on opening, turns a click into the
 * stored name, and signals when the user wants a picture of their own. Areas and devices differ in
 * their image lists, address lookups and name format, and m_kind chooses between them.
 */
#include "ui/views/areas/PictureChooser.h"

#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/MediaManager.h"
#include "ui/components/popups/MessagePopup.h"

// The label is the file name up to its first dot with underscores as spaces, so "living_room.png"
// reads "living room".
PictureChooser::PictureChooser(Kind kind)
    : m_kind(kind)
    , m_tiles{{"file", std::identity()},
              {"address", [this](const QString &file) { return sourceOf(file); }},
              {"label", [](const QString &file) { return file.section('.', 0, 0).replace('_', ' '); }}}
{}

void PictureChooser::setName(const QString &name)
{
    m_name = name;
    emit nameChanged();
}

// The tiles are costly, so they wait for the callout.
void PictureChooser::show()
{
    const auto &configuration = ConfigurationManager::Instance();
    const bool isArea = m_kind == Kind::Area;
    m_tiles.setRows(isArea ? configuration.getAreasImageList() : configuration.getDeviceImageList());
    // An area offers both entries without asking MediaManager, so useGallery() and useCamera()
    // must check for themselves before they emit.
    m_hasGallery = m_offersOwnPictures && (isArea || MediaManager::ArePicturesAvailable());
    m_hasCamera = m_offersOwnPictures && (isArea || MediaManager::Instance().IsCameraAvailable());
    m_open = true;
    emit openChanged();
}

void PictureChooser::hide()
{
    m_open = false;
    emit openChanged();
}

void PictureChooser::onImageClick(const QString &file)
{
    // Gateways hold the names of area pictures with a slash in front.
    setName(m_kind == Kind::Area ? QString('/' + file) : file);
    hide();
}

void PictureChooser::useGallery()
{
    hide();
    if (MediaManager::ArePicturesAvailable())
        emit ownPictureWanted(MediaEditView::Request::Gallery);
    else
        MessagePopup::show("Error", "Gallery not available on this device");
}

void PictureChooser::useCamera()
{
    hide();
    if (MediaManager::Instance().IsCameraAvailable())
        emit ownPictureWanted(MediaEditView::Request::Camera);
    else
        MessagePopup::show("Error", "Camera not available on this device");
}

// Area names come with the leading slash from m_name but without it from the tiles, and fallback()
// passes an empty name.
QString PictureChooser::sourceOf(const QString &name) const
{
    const auto &configuration = ConfigurationManager::Instance();
    return m_kind == Kind::Area ? configuration.getAreaImage(name) : configuration.getDeviceImage(name);
}

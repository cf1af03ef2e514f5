/*
 * Connects to the camera with whatever the form holds, shows how that goes and passes on moves.
 * Opening the view fills the form from the device and connects at once; after that
 * toggleConnection() switches between the two states. m_waiting spans the time from a connect to
 * the first picture, guarded by m_firstPicture. Saving, on its own or on leaving, goes through
 * saveThen(), which makes the form's contents the new unedited state before it carries on.
 */
#include "ui/devices/network/Dev_IPCameraView.h"

#include "shared/devices/Dev_IPCamera.h"
#include "ui/components/popups/MessagePopup.h"

#include <cmath>

namespace {

constexpr double SHORTEST_SWIPE = 40;
constexpr auto NO_ANSWER = "The camera does not answer.";

// Lets a blank user name or password count as none given, rather than as an empty one.
std::optional<QString> unlessEmpty(const FormField *field)
{
    return field->text().isEmpty() ? std::nullopt : std::optional(field->text());
}

} // namespace

Dev_IPCameraView::Dev_IPCameraView(const DeviceViewData &data)
    : NetworkDeviceView("IP Camera", data)
{}

void Dev_IPCameraView::opened()
{
    // The listeners are in place before toggleConnection() below connects, so that no early event
    // is lost.
    m_camera->subscribe(IPCamera::IP_CAMERA_CONNECTED, this, [this] {
        m_indicatorText = "Loading..";
        emit changed();
    });
    m_camera->subscribe(IPCamera::IP_CAMERA_DRAW, this, [this] {
        m_firstPicture.finish();
        // This event comes with every picture, but only the first one after a connect changes what
        // the page shows.
        if (std::exchange(m_waiting, false))
            emit changed();
    });
    m_camera->subscribe(IPCamera::IP_CAMERA_REFUSED, this, [this] {
        strip()->showAlert("The camera refused the user name or password.");
        emit changed();
    });
    m_camera->subscribe(IPCamera::IP_CAMERA_TIMEOUT, this, [this] {
        strip()->showAlert(NO_ANSWER);
        emit changed();
    });

    const auto *camera = device<Dev_IPCamera>();
    if (!camera)
        return;
    showAddress(*camera);
    m_path->reset(camera->Path());
    m_movePath->reset(camera->ControlPath());
    m_username->reset(camera->Username());
    m_password->reset(camera->Pass());
    m_upsideDown->reset(camera->UpsideDown());
    // Comes after the fields are filled, since the connection is made from their contents.
    toggleConnection();
}

CameraAddress Dev_IPCameraView::enteredAddress() const
{
    // Port text that is no number becomes 0, and so does one outside 0 to 65535: "8080" stays
    // 8080, "70000" gives 0. The range is checked before the value is narrowed to int.
    const qint64 number = wholeInteger(port()->text()).value_or(0);
    return {.host = host()->text(),
            .path = m_path->text(),
            .port = std::in_range<quint16>(number) ? int(number) : 0,
            .user = unlessEmpty(m_username),
            .pass = unlessEmpty(m_password)};
}

QString Dev_IPCameraView::connectCaption() const
{
    return m_camera->IsConnected() ? "Disconnect" : "Connect";
}

void Dev_IPCameraView::toggleConnection()
{
    // The rest of a hasty double or triple tap would undo the first: the page takes none of it.
    holdForCommand(true);
    holdForCommand(false);
    if (m_camera->IsConnected()) {
        m_camera->disconnect();
        m_firstPicture.finish();
        m_waiting = false;
    } else {
        connectCamera();
    }
    m_settingsOpen = false;
    emit changed();
}

void Dev_IPCameraView::connectCamera()
{
    m_indicatorText = "Connecting";
    m_waiting = m_camera->connect(enteredAddress(), m_movePath->text(), m_upsideDown->isOn());
    m_movable = !m_movePath->text().isEmpty();
    // connect() has turned the address down, so no picture will come: the wait of an earlier
    // attempt ends too, and the reason stays in the strip.
    if (!m_waiting) {
        m_firstPicture.finish();
        strip()->showAlert("The camera has no valid host and port.");
        return;
    }
    m_firstPicture.start([this] { giveUpCamera(); }, IPCameraJPEG::SILENCE_LIMIT);
    // While a save is under way the strip is left to it.
    if (!isSaving())
        strip()->hide();
}

void Dev_IPCameraView::giveUpCamera()
{
    m_camera->disconnect();
    m_waiting = false;
    strip()->showAlert(NO_ANSWER);
    emit changed();
}

// A picture on show came with the settings from before the save: it stops, and the strip says why. A stopped
// one starts with the settings saved.
void Dev_IPCameraView::save()
{
    saveThen([this] {
        // Read beforehand, as toggleConnection() reverses it. The notice follows the toggle, and
        // only a picture that was stopped needs it.
        const bool wasConnected = m_camera->IsConnected();
        toggleConnection();
        if (wasConnected)
            strip()->showNotice("The settings are saved. Connect to see the camera with them.", 0ms);
    });
}

void Dev_IPCameraView::saveThen(std::function<void()> onSaved)
{
    if (!device<Dev_IPCamera>())
        return;
    // Checked before anything is sent; on a bad host `onSaved` never runs, so a view that was
    // being left stays open.
    if (!enteredAddress().checkedHost()) {
        MessagePopup::show("Invalid data", "The host must be a host name or an IP address.");
        return;
    }
    saveParameters({{"picture_path", m_path->text()},
                    {"control_path", m_movePath->text()},
                    {"username", m_username->text()},
                    {"pass", m_password->text()},
                    {"upside_down", m_upsideDown->isOn() ? "1" : "0"}},
                   [this, onSaved = std::move(onSaved)] {
                       // What the gateway now holds is no longer a change.
                       for (FormField *field : fields())
                           field->reset(field == m_upsideDown ? QVariant(field->isOn())
                                                              : QVariant(field->text()));
                       // Runs after the fields are reset, so that a close() in here finds
                       // holdsChanges() false.
                       onSaved();
                   });
}

bool Dev_IPCameraView::holdsChanges() const
{
    return std::ranges::any_of(fields(), &FormField::isEdited);
}

void Dev_IPCameraView::depart()
{
    departAsking("IP Camera", [this] { saveThen([this] { close(); }); });
}

void Dev_IPCameraView::turn(double dx, double dy)
{
    // For (30, -50) the vertical part is longer and negative, so the camera moves up. Equal
    // lengths count as horizontal.
    if (std::abs(dx) >= std::abs(dy))
        m_camera->moveCamera(dx > 0 ? IPCameraMove::MOVE_RIGHT : IPCameraMove::MOVE_LEFT);
    else
        m_camera->moveCamera(dy > 0 ? IPCameraMove::MOVE_DOWN : IPCameraMove::MOVE_UP);
}

void Dev_IPCameraView::swipe(double dx, double dy)
{
    // The straight distance decides: (30, 20) is about 36 and is ignored, while (30, 30) is about
    // 42 and turns the camera right.
    if (std::hypot(dx, dy) >= SHORTEST_SWIPE)
        turn(dx, dy);
}

#include "journeys/editors/EditorJourney.h"

#include "shared/controllers/MediaManager.h"
#include "simulator/SampleHome.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/areas/devices/EditDeviceView.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

void TestMediaDevices::openCamera(const CameraMode &, QObject *display)
{
    QQmlComponent component(qmlEngine(display));
    component.setData("import QtQuick; Rectangle { anchors.fill: parent }", {});
    m_live = component.createWithInitialProperties({{"parent", QVariant::fromValue(display)}});
    // The initial property "parent" places the rectangle on screen but gives it no owner. This
    // call makes the display own it, so it goes with the display and the `QPointer` then reads
    // null.
    m_live->setParent(display);
    m_open = true;
}

void TestMediaDevices::pointCameraAt(const QColor &color)
{
    m_live->setProperty("color", color);
}

EditorJourney::EditorJourney()
{
    sim::installSampleHome(gateway);
}

void EditorJourney::startInSampleHome(const QVariantMap &settings)
{
    QVariantMap all = web().settings();
    all.insert(settings);
    startConnected(all);
    MediaManager::Instance().setDevices(&media);
    loadDevices();
    // Drops the requests made while connecting and loading, so that a test finds just its own.
    gateway.server.forgetRequests();
}

Device EditorJourney::device(const QString &name)
{
    return communications().getDevice(gateway.device(name).node.address).value();
}

Area EditorJourney::area(const QString &name)
{
    // The result of this first call is ignored. The list that counts is the one held once the
    // requests have ended; a missing list is taken as empty and ends in the throw.
    communications().getAreas();
    finishRequests();
    for (const Area &area : communications().getAreas().value_or(QList<Area>())) {
        if (area.areaName == name)
            return area;
    }
    throw std::out_of_range("The app lists no area " + name.toStdString());
}

sim::Area *EditorJourney::storedArea(const QString &name)
{
    const auto found = std::ranges::find(gateway.home.areas, name, &sim::Area::name);
    return found == gateway.home.areas.end() ? nullptr : &*found;
}

bool EditorJourney::holds(const QString &areaName, const QString &deviceName)
{
    // The area must exist in the gateway, as `storedArea` gives null for an unknown name.
    return storedArea(areaName)->nodes.contains(gateway.device(deviceName).node.address);
}

void EditorJourney::editDevice(const QString &name, const QString &fromArea)
{
    const Area from = area(fromArea);
    open<EditDeviceView>(device(name), from);
}

void EditorJourney::expectMessage(const QString &title, const QString &text)
{
    waitFor(text);
    EXPECT_EQ(app->messagePopup()->title(), title);
    tap("OK");
}

void EditorJourney::queueReadsOnASlowLink()
{
    constexpr int READS_AHEAD = 15;
    gateway.server.setLatency(2s);
    for (int read = 0; read < READS_AHEAD; ++read)
        communications().pingController();
}

QString EditorJourney::messageUntil(const std::function<bool()> &done)
{
    QString shown;
    waitUntil(
        [&] {
            // Looks at each check of the wait and keeps the first message that has a text; later
            // ones don't replace it.
            if (shown.isEmpty() && MessagePopup::Instance().isOpen())
                shown = MessagePopup::Instance().message();
            return done();
        },
        2min);
    return shown;
}

QString EditorJourney::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

QString EditorJourney::writePhoto()
{
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString path = folder.filePath("photo.jpg");
    EXPECT_TRUE(photo.save(path));
    return path;
}

void EditorJourney::pick(const QString &path)
{
    MediaManager::Instance().loadPictureFile(path);
    settle();
}

#include "ui/views/settings/FTPImageSync.h"

#include "platform/Http.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "shared/Settings.h"
#include "shared/UserMessages.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"
#include "utils/FTPClient.h"
#include "utils/Version.h"

namespace {

QString hostOf(const std::optional<Connection> &connection)
{
    if (!connection || !connection->Reachable)
        return {};
    const QString local = connection->LocalHostName.value_or("");
    return connection->LocalConnectionActive && !local.isEmpty() ? local : connection->Hostname.value_or("");
}

/// The last address that the list gives for that version; empty when it gives none.
QString imageOf(const QString &versionId, const XmlElement &list)
{
    QString address;
    for (const XmlElement &device : list.children("device")) {
        for (const XmlElement &version : device.child("versions").children("version")) {
            const QString href = version.child("image").attribute("href");
            if (version.attribute("id") == versionId && !href.isEmpty())
                address = href;
        }
    }
    return address;
}

} // namespace

FTPImageSync::FTPImageSync(const std::optional<Connection> &connection)
    : View("Server Firmware Synchronization")
    , m_host(new FormField(this, hostOf(connection)))
    , m_port(new FormField(this, int(FTPClient::DEFAULT_PORT)))
    , m_username(new FormField(this, "root"))
    , m_password(new FormField(this, Settings::Instance().ftpPassword()))
    , m_remotePath(new FormField(this, "/"))
{
    for (const FormField *field : {m_host, m_port, m_username, m_password, m_remotePath})
        connect(field, &FormField::userEdited, this, &FTPImageSync::applyLogin);
}

void FTPImageSync::startPush()
{
    if (!SaveChecks::isHost(m_host->text(), "Host") || !SaveChecks::isPort(m_port->text(), "Port"))
        return;
    applyLogin();
    ImagePush::Instance().start();
}

void FTPImageSync::opened()
{
    requestImageList();

    ImagePush &push = ImagePush::Instance();
    push.subscribe(ImagePush::STEP_CHANGED, this, &FTPImageSync::showStep);
    if (push.isRunning())
        showStep(push.step());
    else if (m_host->text().isEmpty())
        strip()->showNotice(UserMessages::NO_CONNECTION, 0ms);
    else
        toggleButtons(true);
}

void FTPImageSync::requestImageList()
{
    const QString address = CommunicationsController::Instance().Configuration().firmware_version;
    if (address.isEmpty())
        return;
    HttpClient::Instance().send({.url = address}, this, [this](const HttpResponse &response) {
        if (response.ok())
            readImageList(response.body);
    });
}

void FTPImageSync::readImageList(const QByteArray &list)
{
    const XmlElement root = XmlElement::parse(list);
    const QString current = root.child("device").attribute("current");
    const QString image = imageOf(current, root);
    if (current.isEmpty() || image.isEmpty())
        return;

    ImagePush::Instance().setRemoteFile(image);
    emit changed();
    if (compareVersion(CommunicationsController::Instance().ServerVersion(), current) < 0) {
        MessagePopup::confirm(
            "New version available",
            "There is a new version of the gateway software available, do you want to download it?", this,
            [this] { startPush(); });
    }
}

void FTPImageSync::applyLogin() const
{
    const qint64 port = leadingInteger(m_port->text()).value_or(0);
    ImagePush::Instance().setLogin({
        .host = m_host->text(),
        .user = m_username->text(),
        .password = m_password->text(),
        .remotePath = m_remotePath->text(),
        .port = quint16(std::in_range<quint16>(port) ? port : 0),
    });
}

void FTPImageSync::showStep(ImagePush::Step step)
{
    toggleButtons(!ImagePush::Instance().isRunning());

    using enum ImagePush::Step;
    switch (step) {
    case Idle:
        return;
    case Connecting:
        return strip()->showBusy("Connecting...");
    case Downloading:
        return strip()->showBusy("Downloading file...");
    case Uploading:
        return strip()->showBusy("File downloaded, uploading...");
    case Done:
        return strip()->showNotice("File uploaded.", 2000ms);
    case ConnectionError:
        return strip()->showAlert("Connection error, check your data and try again.", 0ms);
    case UploadError:
        return strip()->showAlert("Upload error, please try again.", 0ms);
    case DownloadError:
        return strip()->showAlert("Download error, please try again.", 0ms);
    }
}

void FTPImageSync::toggleButtons(bool enabled)
{
    m_canConnect = enabled;
    emit changed();
}

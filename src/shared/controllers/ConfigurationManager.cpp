#include "shared/controllers/ConfigurationManager.h"

#include "platform/Trace.h"
#include "shared/Settings.h"
#include "shared/UserMessages.h"
#include "utils/Files.h"
#include "utils/Version.h"

#include <QDir>
#include <QUrl>

namespace {

constexpr QLatin1String UPLOADED_PREFIX("server://");
constexpr QLatin1String DEVICE_FOLDER("assets/devices/");
constexpr QLatin1String AREA_FOLDER("assets/areas/");

VersionedDocument::Copies copiesOf(const QString &file, const QDir &application, const QDir &data,
                                   VersionedDocument::Tie tie)
{
    return {application.filePath("assets/data/" + file), data.filePath("data/" + file), tie};
}

QStringList picturesIn(const QDir &application, const QString &folder)
{
    return QDir(application.filePath(folder))
        .entryList({"*.jpg", "*.png"}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

} // namespace

ConfigurationManager::ConfigurationManager(const QString &dataFolder, const QString &applicationFolder,
                                           Environment environment)
    : m_applicationFolder(applicationFolder)
    , m_environment(environment)
    , m_features(
          copiesOf("VersionFeatures.xml", applicationFolder, dataFolder, VersionedDocument::Tie::Stored))
    , m_modelReference(
          copiesOf("ModelReference.xml", applicationFolder, dataFolder, VersionedDocument::Tie::Packaged))
    , m_deviceImages(picturesIn(applicationFolder, DEVICE_FOLDER))
    , m_areaImages(picturesIn(applicationFolder, AREA_FOLDER))
{}

QString ConfigurationManager::getApplicationVersion()
{
    return VELLUNE_VERSION;
}

void ConfigurationManager::loadConfiguration()
{
    const auto document = readFile(QDir(m_applicationFolder).filePath("assets/data/configuration.xml"));
    if (!document) {
        qCCritical(trace) << "configuration file doesn't exist";
        return;
    }
    m_configuration = Configuration::read(XmlElement::parse(*document), Settings::Instance());
    m_loadingFeatures = true;
    raise(ON_CONFIGURATION_COMPLETE, m_configuration);
    readFeatures();
    CheckDesktopUpdate();
}

void ConfigurationManager::readFeatures()
{
    m_features.load(m_configuration.version_features, [this](const XmlElement &document, const QString &) {
        m_loadingFeatures = false;
        if (document)
            raise(ON_FEATURES_COMPLETE, FeatureList(document));
        else
            qCCritical(trace) << "No features-version file present!";
    });
}

void ConfigurationManager::readModelReference()
{
    m_modelReferenceParsed = false;
    m_modelReference.load(
        m_configuration.model_reference, [this](const XmlElement &document, const QString &error) {
            if (!document) {
                qCCritical(trace).noquote() << "Model Reference:: local version corrupted" << error;
                return;
            }
            m_modelReferenceParsed = true;
            raise(ON_MODEL_REFERENCE_PARSED, buildModelReferenceArray(document));
        });
}

ModelDictionary ConfigurationManager::buildModelReferenceArray(const XmlElement &document)
{
    ModelDictionary models;
    for (const XmlElement &model : document.descendants("Model")) {
        const QString name = model.child("ModelName").text();
        const ModelRecord record{
            .device_class = model.child("DeviceView").text(),
            .device_image = model.child("DeviceImage").text(),
            .device_manufacturer_name = model.child("MfrName").text(),
            .components = model.child("Components"),
            .device_data = model.children("DeviceData"),
            .configuration_view_name = model.children("ConfigurationView"),
            .bindings = model.children("Bindings"),
            .chartings = model.children("Chartings"),
            .version_info_end_point = model.child("VersionInfoEndPoint").text(),
        };
        if (!name.isEmpty() && !record.device_class.isEmpty())
            models.insert(name, record);
    }
    return models;
}

QString ConfigurationManager::getDeviceImage(const QString &name) const
{
    return pictureAddress(name, m_deviceImages, DEVICE_FOLDER, "default.png");
}

QString ConfigurationManager::getAreaImage(const QString &name) const
{
    return pictureAddress(name.startsWith(u'/') ? name.mid(1) : name, m_areaImages, AREA_FOLDER,
                          "default.jpg");
}

QString ConfigurationManager::pictureAddress(const QString &name, const QStringList &packaged,
                                             const QString &folder, const QString &fallback) const
{
    if (packaged.contains(name))
        return folder + name;

    // Names come from the gateway, and must not lead out of the folder of uploaded pictures.
    if (name.startsWith(UPLOADED_PREFIX) && !m_configuration.custom_image_path.isEmpty()) {
        const QString file = name.mid(UPLOADED_PREFIX.size());
        if (!file.isEmpty() && file != "." && file != "..")
            return m_configuration.custom_image_path + QString::fromLatin1(QUrl::toPercentEncoding(file));
    }
    return folder + fallback;
}

void ConfigurationManager::CheckDesktopUpdate()
{
    if (m_environment != DESKTOP_APP || m_configuration.desktop_version.isEmpty())
        return;
    HttpClient::Instance().send(
        {.url = QUrl(m_configuration.desktop_version)}, this, [](const HttpResponse &response) {
            const QString latest = XmlElement::parse(response.body).child("version").text();
            if (response.ok() && compareVersion(latest, getApplicationVersion()) > 0) {
                UserMessages::show("Update",
                                   "A new version of iQuenlith is available. Get the latest version from: "
                                       + Settings::Instance().desktopDownloadAddress());
            }
        });
}

#pragma once

#include "platform/EventSource.h"
#include "platform/Singleton.h"
#include "shared/controllers/Configuration.h"
#include "shared/controllers/FeatureList.h"
#include "shared/controllers/ModelRecord.h"
#include "shared/controllers/VersionedDocument.h"

/// Loads the configuration, the feature list and the model reference, and knows the packaged pictures.
class ConfigurationManager : public EventSource, public Singleton<ConfigurationManager>
{
public:
    static constexpr Event<Configuration> ON_CONFIGURATION_COMPLETE{"on_conf_complete"};
    static constexpr Event<FeatureList> ON_FEATURES_COMPLETE{"on_feat_complete"};
    static constexpr Event<ModelDictionary> ON_MODEL_REFERENCE_PARSED{"on_mr_parsed"};

    enum Environment { MOBILE_APP, WEB_APP, DESKTOP_APP };

    /// `applicationFolder` holds the packaged `assets`.
    explicit ConfigurationManager(const QString &dataFolder, const QString &applicationFolder = ":/",
                                  Environment environment = MOBILE_APP);

    Environment environment() const { return m_environment; }
    static QString getApplicationVersion();

    /// Raises `ON_CONFIGURATION_COMPLETE` at once, and `ON_FEATURES_COMPLETE` when the remote copy has
    /// come or failed: also at once when it has no address.
    void loadConfiguration();
    bool isLoadingFeatures() const { return m_loadingFeatures; }
    /// Empty until loaded.
    const Configuration &configuration() const { return m_configuration; }

    /// Raises `ON_MODEL_REFERENCE_PARSED` when the remote copy has come or failed: at once when it has no
    /// address.
    void readModelReference();
    bool Model_reference_parsed() const { return m_modelReferenceParsed; }
    static ModelDictionary buildModelReferenceArray(const XmlElement &document);

    const QStringList &getDeviceImageList() const { return m_deviceImages; }
    const QStringList &getAreasImageList() const { return m_areaImages; }

    /// The address of a stored picture name: "assets/...", or that of an uploaded picture.
    QString getDeviceImage(const QString &name) const;
    QString getAreaImage(const QString &name) const;

private:
    QString pictureAddress(const QString &name, const QStringList &packaged, const QString &folder,
                           const QString &fallback) const;
    void readFeatures();
    void CheckDesktopUpdate();

    QString m_applicationFolder;
    Environment m_environment;
    Configuration m_configuration;
    VersionedDocument m_features;
    VersionedDocument m_modelReference;
    bool m_loadingFeatures = false;
    bool m_modelReferenceParsed = false;
    QStringList m_deviceImages;
    QStringList m_areaImages;
};

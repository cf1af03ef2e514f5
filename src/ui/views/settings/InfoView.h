#pragma once

#include "ui/navigation/View.h"

/// The versions of the gateway and the app, with the gateway's factory reset and firmware upgrade.
/// The lines tell how things stood when the page was made.
class InfoView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(bool hasGateway MEMBER m_hasGateway CONSTANT)
    Q_PROPERTY(QString serverType MEMBER m_serverType CONSTANT)
    Q_PROPERTY(QString serverVersion MEMBER m_serverVersion CONSTANT)
    Q_PROPERTY(QString serverMac MEMBER m_serverMac CONSTANT)
    Q_PROPERTY(QString clientVersion READ clientVersion CONSTANT)
    Q_PROPERTY(QString operatingSystem READ operatingSystem CONSTANT)
    Q_PROPERTY(bool upgradeOffered MEMBER m_upgradeOffered NOTIFY changed)
    Q_PROPERTY(bool resetting MEMBER m_resetting NOTIFY changed)

public:
    InfoView();

    static QString clientVersion();
    static QString operatingSystem();

    Q_INVOKABLE void askForFactoryReset();
    Q_INVOKABLE void askForUpgrade();

signals:
    void changed();

protected:
    void opened() override;

private:
    class FactoryReset;
    class GatewayUpgrade;

    void checkUpgrade();
    void endCheck(bool upgradeOffered);
    void updateAvilable();
    void updateNotAvilable();
    void onCheckFailed();
    void resetGateway();
    /// The reset's outcome is known, or the page stops waiting for it.
    void endReset(bool confirmed);
    void upgradeGateway();

    bool m_hasGateway = false;
    QString m_serverType;
    QString m_serverVersion;
    QString m_serverMac;
    bool m_upgradeOffered = false;
    bool m_resetting = false;
    BoundedWait m_checkWait;
};

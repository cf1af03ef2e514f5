#pragma once

#include "qkFramework/BusinessObjects/Area.h"
#include "qkFramework/BusinessObjects/Device.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/models/RowModel.h"
#include "ui/views/ConfirmedDeletion.h"
#include "ui/views/GatewayListView.h"

/// The areas as a grid of tiles. As the first screen it also gets the app going: it logs in to the cloud
/// account, waits for the model reference, connects, and has a new gateway's security set up.
class AreasView : public GatewayListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AbstractRowModel *tiles READ tiles CONSTANT)
    /// What the home says while it has no tiles.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    AreasView();

    AbstractRowModel *tiles() { return &m_tiles; }
    QString emptyText() const;

    void getAreasFromServer(bool force = false);
    void refresh() override { getAreasFromServer(true); }

    Q_INVOKABLE void openArea(int index);
    Q_INVOKABLE void deleteArea(int index);

signals:
    void emptyTextChanged();

protected:
    void opened() override;
    void load() override;
    void onConnectionFailed() override;

private:
    struct Tile
    {
        Area area;
        int DevicesCount = -1; ///< For the local area, -1 until the devices have been counted.
    };

    bool logInAutomatically();
    void endLoginWait();
    void onLoginSucceeded();
    void onLoginError(const QString &message);
    void awaitModelReference();
    void onModelReferenceParsed();
    void onNoConnectionConfigured();
    void onNoConnectionActive();
    void checkSec();

    void onAreasArrived(const QList<Area> &areas);
    void checkCachedAreas(const QList<Area> &areas);
    void fillAreasGroup(const QList<Area> &areas);
    void preFetchDevices();
    void onDevicesArrived(const QList<Device> &devices);
    void updateDevicesCount(const QList<Device> &devices);

    RowModel<Tile> m_tiles;
    ConfirmedDeletion m_deletion{"Area", 2, [] { CommunicationsController::Instance().getAreas(true); }};
    BoundedWait m_loginWait;
    bool m_hasCachedAreas = false;
    bool m_loggingIn = false; ///< This view has logged in by itself; it stays set.
    bool m_block = false;     ///< This view has sent the user to the security settings.
};

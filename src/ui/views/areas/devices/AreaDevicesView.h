#pragma once

#include "qkFramework/BusinessObjects/Area.h"
#include "ui/models/RowModel.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/GatewayListView.h"
#include "ui/views/areas/devices/DeviceItemRenderer.h"

/// The devices of one area, each in a live row, and the area's menu.
class AreaDevicesView : public GatewayListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AbstractRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool localArea READ isLocalArea CONSTANT)
    Q_PROPERTY(bool empty MEMBER m_empty NOTIFY emptyChanged)
    Q_PROPERTY(bool discovering READ isDiscovering NOTIFY menuOpening)

public:
    /// The record only stands in until the area has been looked up by its id.
    explicit AreaDevicesView(const Area &area);

    const Area &area() const { return m_area; }
    AbstractRowModel *rows() { return &m_rows; }
    bool isLocalArea() const { return m_area.areaID == Area::LOCAL_ID; }
    bool isDiscovering() const;

    /// Has the rows near the screen read their devices again, past the cache.
    Q_INVOKABLE void manual_update();

    Q_INVOKABLE void editArea();
    Q_INVOKABLE void addDevice();
    Q_INVOKABLE void addExistingDevice();
    /// Offers to start a discovery, or to stop the running one.
    Q_INVOKABLE void askAboutDiscovery();

signals:
    void emptyChanged();
    /// The skin tells, so that the menu's entries don't change under the pointer.
    void menuOpening();

protected:
    void opened() override;
    void load() override;

private:
    using Row = std::shared_ptr<DeviceItemRenderer>;

    void onNoConnection();
    void setDiscovery(bool running);
    void onAreasArrived(const QList<Area> &areas);
    void adoptArea(const QList<Area> &areas);
    void getDevicesFromServer();
    void onDevicesArrived(const QList<Device> &devices);
    void checkCachedDevices(const QList<Device> &devices);
    void fillDevicesList(const QList<Device> &devices);
    Row makeRow(const Device &device);
    void onNodeChanged();
    void onDeviceJoined(const QString &notice);
    bool showJoinNotice();
    void openDevice(const DeviceItemRenderer &row);

    Area m_area;
    RowModel<Row> m_rows;
    Timer m_requery;
    bool m_hasCachedDevices = false;
    bool m_empty = false; ///< The area is known to have no devices.
    AwaitedCommand m_opening{*this};
    /// Waits for the list to be filled again, which would cover it.
    std::optional<QString> m_joinNotice;
};

#pragma once

#include "qkFramework/BusinessObjects/Area.h"
#include "qkFramework/BusinessObjects/Device.h"
#include "ui/components/ListReadWait.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"
#include "ui/views/AwaitedAnswer.h"

struct CommunicationStateChange;

/// Sets which devices an area holds, or which areas hold a device. Each switch is one change on the gateway.
class AreaDeviceRelationView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AbstractRowModel *items READ items CONSTANT)
    Q_PROPERTY(bool listsDevices MEMBER m_isDevicesList CONSTANT)
    Q_PROPERTY(QString fallbackPicture READ fallbackPicture CONSTANT)
    Q_PROPERTY(bool loaded MEMBER m_loaded NOTIFY changed)
    Q_PROPERTY(bool changing READ isChanging NOTIFY changed)

public:
    /// The rows are devices.
    explicit AreaDeviceRelationView(const Area &area);
    /// The rows are areas.
    explicit AreaDeviceRelationView(const Device &device);

    AbstractRowModel *items() { return &m_items; }
    QString fallbackPicture() const { return pictureOf({}); }
    bool isChanging() const { return m_change.has_value(); }

    Q_INVOKABLE void setPresent(int index, bool present);

signals:
    void changed();

protected:
    void opened() override;

private:
    struct Pair
    {
        Area area;
        Device device;

        bool isLinked() const { return area.nodes.contains(device.deviceAddress); }
    };

    struct Change
    {
        int areaId = 0;
        quint32 address = 0;
        bool present = false;
        bool answered = false;

        QString verb() const { return present ? "added" : "removed"; }
    };

    AreaDeviceRelationView(const QString &title, const Pair &subject, bool isDevicesList);

    void onCommunicationStateChange(const CommunicationStateChange &change);
    void onNoConnection();
    void loadItems();
    /// `reads` are the requests that bring the list.
    template<typename Item>
    void loadItems(Event<QList<Item>> arrived, const std::optional<QList<Item>> &cached,
                   const QStringList &reads);
    void awaitItems(const QStringList &reads);
    void fillRows(const QList<Device> &devices);
    void fillRows(const QList<Area> &areas);
    void reportList(bool isEmpty);

    void onAreasArrived(const QList<Area> &areas);
    void onRequestFailed(const QString &method);
    void finishChange();
    void onChangeUnanswered();
    void endChange(const QString &title, const QString &outcome);
    bool isChanged(const Pair &pair) const;
    QString pictureOf(const Pair &pair) const;
    void redrawRows();

    Pair m_subject; ///< Only its area counts when the rows are devices, else only its device.
    bool m_isDevicesList;
    bool m_hasCachedItems = false;
    bool m_loaded = false;
    RowModel<Pair> m_items;
    ListReadWait m_readWait;
    std::optional<Change> m_change;
    AwaitedAnswer m_changeWait;
    /// A change that went unanswered, until a list shows that the gateway has carried it out.
    std::optional<Change> m_unanswered;
};

#pragma once

#include "qkFramework/BusinessObjects/RegisterTable.h"
#include "shared/extended/DeviceIdentity.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"
#include "ui/views/AwaitedAnswer.h"

/// The devices that are registered with a Smart Energy coordinator, by address and link key.
class RegisterDevicesListView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AbstractRowModel *devices READ devices CONSTANT)
    Q_PROPERTY(bool requesting READ isRequesting NOTIFY tableChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY tableChanged)
    Q_PROPERTY(bool keysShown MEMBER m_keysShown NOTIFY keysShownChanged)

public:
    explicit RegisterDevicesListView(quint32 coordinator);

    AbstractRowModel *devices() { return &m_devices; }
    bool isRequesting() const { return m_tableTimeout.isActive(); }
    /// The coordinator has said that it has no devices.
    bool isEmpty() const { return m_listed && m_devices.rows().isEmpty(); }

    Q_INVOKABLE void addDevice();
    Q_INVOKABLE void deleteDevice(int index);

signals:
    void tableChanged();
    void keysShownChanged();

protected:
    void opened() override;

private:
    void requestList();
    void onDataArrived(const std::optional<RegisterTable> &table);
    void showRetrievalError();
    void onDeviceDeleted(bool deleted);
    /// After a silence: a table without the devices whose deletion went unanswered tells them deleted.
    void concludeUnanswered(const RegisterTable &table);

    quint32 m_coordinator;
    RowModel<RegisterTable::Entry> m_devices{
        {"ieee", &RegisterTable::Entry::ieee},
        {"key", [](const RegisterTable::Entry &entry) { return DeviceIdentity::keyInGroups(entry.key); }}};
    bool m_listed = false;
    bool m_keysShown = false;
    BoundedWait m_tableTimeout;
    AwaitedAnswer m_deletion;
    QStringList m_deleting;   ///< Awaited, in the order of the requests, which is that of the answers.
    QStringList m_unanswered; ///< The devices of deletions that met a silence.
};

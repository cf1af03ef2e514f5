#pragma once

#include "shared/controllers/CommunicationsController.h"
#include "shared/extended/ExtendedDevice.h"
#include "ui/models/FormField.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/ConfirmedDeletion.h"
#include "ui/views/bindings/LinkTargetPicker.h"

/// The links whose source is one device. A deletion is sent at once; new and changed links wait for Save,
/// which leaves once the gateway has taken every bind.
class BindingsView : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AbstractRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool tableArrived READ hasTable NOTIFY tableChanged)
    Q_PROPERTY(QString sourceName READ sourceName CONSTANT)
    Q_PROPERTY(QString sourcePicture READ sourcePicture CONSTANT)
    Q_PROPERTY(QStringList sourceItems READ sourceItems CONSTANT)
    Q_PROPERTY(FormField *sourceItem MEMBER m_sourceItem CONSTANT)
    Q_PROPERTY(LinkTargetPicker *targetPicker READ targetPicker CONSTANT)

public:
    /// The device's model lists at least one binding item.
    explicit BindingsView(std::shared_ptr<ExtendedDevice> device);

    AbstractRowModel *rows() { return &m_rows; }
    bool hasTable() const { return m_table.has_value(); }
    QString sourceName() const { return m_device->deviceName; }
    QString sourcePicture() const;
    QStringList sourceItems() const;
    LinkTargetPicker *targetPicker() { return &m_targetPicker; }

    Q_INVOKABLE void addLink();
    Q_INVOKABLE void deleteLink(int linkId);

    // A picker is opened on a link, and its Select button applies the choice to that link.
    Q_INVOKABLE void pickSource(int linkId);
    Q_INVOKABLE void selectSource();
    Q_INVOKABLE void pickTarget(int linkId);
    Q_INVOKABLE void selectTarget();

    bool isChanged() const override;
    void save() override;

signals:
    void tableChanged();

protected:
    void opened() override;

private:
    const QList<ClusterSources::Item> &items() const { return m_device->Bindings()->items; }
    QList<Device> otherDevices() const;
    Link *findLink(int linkId);
    template<typename Change>
    void changePickedLink(Change change);

    void checkTable();
    void onTableArrived(const BindTable &table);
    void onDevicesArrived();
    void mergeTable();
    void merge(const BindingObject &binding, const Device &target);
    void showSorted();

    std::shared_ptr<ExtendedDevice> m_device;
    /// The gateway's last table, less what has been unbound since. It is kept for a late device list.
    std::optional<QList<BindingObject>> m_table;
    QList<Link> m_links; ///< In the order in which they were read and added.
    RowModel<Link> m_rows;
    int m_lastId = 0;
    int m_pickedId = 0;
    FormField *const m_sourceItem = new FormField(this, 0);
    LinkTargetPicker m_targetPicker;
    Timer m_tableCheck;
    BoundedWait m_tableWait;
    AwaitedSave m_save{*this};
    ConfirmedDeletion m_deletion{
        "Link", 2, [this] { CommunicationsController::Instance().getBindingTable(m_device->deviceAddress); }};
};

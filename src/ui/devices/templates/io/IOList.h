#pragma once

#include "ui/devices/templates/ControlPage.h"
#include "ui/devices/templates/io/IOItem.h"
#include "ui/models/RowModel.h"

/// The inputs and outputs of an I/O device with their live states, from the processors "Input" and
/// "Output".
class IOList : public ControlPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their pages")
    Q_PROPERTY(AbstractRowModel *rows READ rows CONSTANT)

public:
    /// `channels` gives the `id`, `state` and `type` of each row.
    IOList(Tmpl_ComponentTemplate &control, std::function<QList<IOItem>()> channels);

    AbstractRowModel *rows() { return &m_rows; }

    Q_INVOKABLE void tap(int index);
    Q_INVOKABLE void flip(int index, bool enable);

    void redraw() override;

signals:
    void tapped(const IOItem &item);
    void outputSwitched(int id, bool enable);

protected:
    void entered() override;
    void left() override;
    void giveUp() override;

private:
    void fillList();
    void onReport(const ClusterObject &frame);

    std::function<QList<IOItem>()> m_channels;
    QList<bool> m_inputs;
    QList<bool> m_outputs;
    QMap<int, bool> m_switching; ///< What the user has asked of outputs, until the device answers.
    Timer m_firstRead;
    RowModel<IOItem> m_rows;
};

#pragma once

#include "ui/devices/templates/ValuePickerControl.h"
#include "ui/models/RowModel.h"

/// A value that is only read, such as a temperature. A row shows it through the component's descriptions;
/// a device view lists the entries of a value that is a record.
class Tmpl_SimpleValue : public ValuePickerControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(AbstractRowModel *entries READ entries CONSTANT)

public:
    static constexpr Milliseconds READ_DELAY = 500ms;

    Tmpl_SimpleValue();

    AbstractRowModel *entries() { return &m_entries; }

protected:
    void updateState() override;
    void onAdded() override;
    void onRemoved() override { m_readDelay.stop(); }

private:
    struct Entry
    {
        QString title;
        QString description;
        bool operator==(const Entry &) const = default;
    };

    void showRecord();

    RowModel<Entry> m_entries{{"title", &Entry::title}, {"description", &Entry::description}};
    Timer m_readDelay;
};

/*
 * Declares the editor for a single channel, which reports changes and saves by way of a control
 * found in the module.
 */
#pragma once

#include "shared/extended/ExtendedDevice.h"
#include "ui/devices/templates/Tmpl_QKIO.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"

/// Edits one input or output of an I/O module.
class IOConfiguration : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(Tmpl_QKIO *control MEMBER m_control CONSTANT)

public:
    struct Data
    {
        QString state; ///< That of the channel's row.
        int zone = 0;
        std::shared_ptr<ExtendedDevice> extendedDevice;
    };

    explicit IOConfiguration(Data data);

    bool isChanged() const override
    {
        // A rename is asked for separately from the control's other changes. Without a control
        // nothing counts as changed.
        return m_control && (m_control->changesMade() || m_control->settingsPage().isRenamed());
    }
    void save() override;

protected:
    void opened() override;
    void leaving() override;

private:
    Data m_data;
    // Null if the device isn't a Dev_QKIO or has no such component. It belongs to the module,
    // which m_data holds on to.
    Tmpl_QKIO *m_control = nullptr;
    AwaitedSave m_answer{*this};
};

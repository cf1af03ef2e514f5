#pragma once

#include "ui/devices/DeviceView.h"

class Tmpl_ComponentTemplate;
struct Inclusion;

/// A device as the list of its components' controls, in name order. The controls read and write the device
/// by themselves, and each brings its own `Section`s.
///
/// A derived view needs a skin only for more actions; its root is a `ComponentListPage`.
class ComponentListView : public DeviceView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(QVariantList controls READ controls NOTIFY controlsChanged)

public:
    using DeviceView::DeviceView;
    ~ComponentListView() override;

    QVariantList controls() const;
    bool holdsChanges() const override;

signals:
    void controlsChanged();

protected:
    /// Shows the "custom" components in the "Custom" state.
    void opened() override;
    /// Controls that hold changes stay with the view, which is kept for them.
    void leaving() override;
    void depart() override;

    /// The list stays empty for a device that the view isn't made for.
    virtual bool acceptsDevice() const { return device() != nullptr; }

    /// Replaces the list by the controls of the components for `screen` (null for all), in that view state.
    void showControls(bool Inclusion::*screen, const QString &state);

private:
    Tmpl_ComponentTemplate *controlWithChanges() const;
    /// Saves the changes of one control after another, and leaves once all are saved.
    void saveChanges();
    /// What the controls hold unsaved goes with them.
    void releaseControls();

    QList<Tmpl_ComponentTemplate *> m_controls;
};

#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/components/Naming.h"

#include <QPointer>
#include <QQuickItem>

/// Lets QML name the base of the controls, which lives below the user interface.
struct ControlType
{
    Q_GADGET
    QML_FOREIGN(Tmpl_ComponentTemplate)
    QML_NAMED_ELEMENT(Tmpl_ComponentTemplate)
    QML_UNCREATABLE("Components own their controls")
};

/// Shows a component's control through its skin: `Tmpl_SimpleSwitchSkin.qml` for `Tmpl_SimpleSwitch`. It
/// is as large as the skin asks, and enabled and visible as the control is. It only shows: the view or row
/// puts the control on stage and chooses its view state. The skin's parts are named by the control's device
/// and component.
class ControlHost : public QQuickItem, public NameOwner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tmpl_ComponentTemplate *control READ control WRITE setControl NOTIFY controlChanged)

public:
    using QQuickItem::QQuickItem;

    Tmpl_ComponentTemplate *control() const { return m_control; }
    void setControl(Tmpl_ComponentTemplate *control);

    /// The skin has a true `stretches` property: it looks right at other widths than its own.
    bool stretches() const { return m_skin && m_skin->property("stretches").toBool(); }

    QString ownerName() const override { return m_control ? m_control->nameFor() : QString(); }
    QString ownerKind() const override
    {
        return m_control ? m_control->Component().displayName() : QString();
    }

signals:
    void controlChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }

private:
    void showControl();
    void follow();

    QPointer<Tmpl_ComponentTemplate> m_control;
    QPointer<QQuickItem> m_skin;
};

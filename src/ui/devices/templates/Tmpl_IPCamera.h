#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/components/IPCamera.h"

/// A camera's live picture, for as long as its row is on screen. It asks the gateway nothing.
class Tmpl_IPCamera : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(IPCamera *camera MEMBER m_camera CONSTANT)

public:
    void initializeState(const std::optional<QString> &state, bool force = false) override;

protected:
    void updateState() override;
    void onRemoved() override { m_camera->disconnect(); }
    void onClusterTimeout() override {}

private:
    IPCamera *const m_camera = new IPCamera(this);
};

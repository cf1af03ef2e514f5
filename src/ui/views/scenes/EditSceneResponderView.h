#pragma once

#include "ui/views/scenes/SceneMemberEditor.h"

/// Edits one responder of a scene: a device, and the state that it takes when the scene runs.
class EditSceneResponderView : public SceneMemberEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

public:
    /// Without a responder it makes a new one.
    explicit EditSceneResponderView(const zScene &scene,
                                    const std::optional<scnResponder> &responder = std::nullopt);

    void save() override
    {
        store(edited(), m_opened, &zScene::ResponderArray, &scnResponder::ResponderIndex);
    }

protected:
    void opened() override;

private:
    /// The responder as the state itself gives it, before any control has written to it.
    scnResponder responderIn(const DeviceState &state) const;
    void applyState(const DeviceState &state) const;
    /// None while no device and state are chosen.
    std::optional<scnResponder> edited() const;

    const std::optional<scnResponder> m_opened;
};

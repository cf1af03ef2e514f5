#pragma once

#include "ui/views/scenes/SceneMemberEditor.h"

/// Edits one controller of a scene: the input of a device that runs it.
class EditSceneControllerView : public SceneMemberEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

public:
    /// Without a controller it makes a new one.
    explicit EditSceneControllerView(const zScene &scene,
                                     const std::optional<scnController> &controller = std::nullopt);

    void save() override
    {
        store(edited(), m_opened, &zScene::ControllerArray, &scnController::ControllerIndex);
    }

protected:
    void opened() override;

private:
    /// None while no device and state are chosen.
    std::optional<scnController> edited() const;

    const std::optional<scnController> m_opened;
};

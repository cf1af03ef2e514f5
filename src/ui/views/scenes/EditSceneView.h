/*
 * Holds the one working copy that the form, the two member lists and save() share, and offers it
 * to QML. The original is kept beside the copy for isChanged() to compare with. QML hears of a new
 * transition time or readiness through changed(), while the name and the lists have models of
 * their own.
 */
#pragma once

#include "qkFramework/BusinessObjects/Types.h"
#include "ui/models/FormField.h"
#include "ui/models/WorkingCopy.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/scenes/SceneMemberList.h"

/// The scene editor. Nothing reaches the gateway before Save, which sends the whole scene.
class EditSceneView : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(FormField *name MEMBER m_name CONSTANT)
    Q_PROPERTY(int transitionTime READ transitionTime NOTIFY changed)
    Q_PROPERTY(int longestTransition READ longestTransition CONSTANT)
    Q_PROPERTY(SceneMemberList *controllers READ controllers CONSTANT)
    Q_PROPERTY(SceneMemberList *responders READ responders CONSTANT)

public:
    /// Without a scene it makes a new one.
    explicit EditSceneView(const std::optional<zScene> &scene = std::nullopt);

    const zScene &scene() const { return *m_scene; }
    /// A new scene isn't until the scene list has given it a number and a name.
    bool isReady() const { return !isNew() || m_scene->SceneID != 0; }

    // In seconds.
    int transitionTime() const { return int(m_scene->TransitionTime); }
    int longestTransition() const;
    Q_INVOKABLE void setTransitionTime(int seconds);

    SceneMemberList *controllers() { return &m_controllers; }
    SceneMemberList *responders() { return &m_responders; }

    bool isChanged() const override;
    void save() override;
    // A new scene has no id yet, so its key is empty; id 7 gives "scene 7".
    QString recordKey() const override
    {
        return isNew() ? QString() : QString("scene %1").arg(m_scene->scnID);
    }

signals:
    void changed();

protected:
    void opened() override;
    void uncovered() override;

private:
    bool isNew() const { return m_scene->scnID == UNSAVED_ID; }
    void startNewScene(const QList<zScene> &scenes);
    // False, after a message, when the numbers are used up; the scene then keeps the number it
    // had.
    bool getNextId(const QList<zScene> &scenes);
    bool validateName(const QList<zScene> &scenes) const;
    void fillLists();

    // Must stay ahead of the name field and the lists, which are initialized from it in order of
    // declaration. The lists keep a reference to the scene inside it.
    WorkingCopy<zScene> m_scene;
    AwaitedSave m_answer{*this};
    FormField *const m_name = new FormField(this, m_scene->scnName);
    SceneMemberList m_controllers{SceneMemberList::Kind::Controller, *m_scene};
    SceneMemberList m_responders{SceneMemberList::Kind::Responder, *m_scene};
};

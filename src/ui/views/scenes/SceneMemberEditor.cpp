/*
 * Builds the title and the question about unsaved changes from the texts that a member editor
 * passes, and copies the scene, so the scene editor's own stays untouched while a member is being
 * edited.
 */
#include "ui/views/scenes/SceneMemberEditor.h"

#include "ui/components/popups/MessagePopup.h"

SceneMemberEditor::SceneMemberEditor(const Texts &texts, const zScene &scene, DeviceStatePicker::Rules rules)
    : EditorView("Scene " + texts.kind,
                 "The configuration of this " + texts.kind.toLower()
                     + " has changed, do you want to save the changes?",
                 "Unsaved data")
    , m_picker(std::move(rules))
    , m_scene(scene)
    , m_heading(texts.heading)
    , m_stateLabel(texts.stateLabel)
    , m_duplicateText(texts.duplicate)
{}

void SceneMemberEditor::warn(const QString &text)
{
    MessagePopup::show("Warning", text);
}

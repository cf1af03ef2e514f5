#pragma once

#include "qkFramework/BusinessObjects/zScene.h"
#include "ui/components/DeviceStatePicker.h"
#include "ui/navigation/EditorView.h"

/// What the controller editor and the responder editor have in common. Each saves into its copy of the
/// scene, and hands that back to the scene editor.
class SceneMemberEditor : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(DeviceStatePicker *picker READ picker CONSTANT)
    Q_PROPERTY(QString heading MEMBER m_heading CONSTANT)
    Q_PROPERTY(QString stateLabel MEMBER m_stateLabel CONSTANT)

public:
    DeviceStatePicker *picker() { return &m_picker; }

    bool isChanged() const override { return m_picker.isChanged(); }

protected:
    struct Texts
    {
        QString kind; ///< "Controller" or "Responder".
        QString heading;
        QString stateLabel;
        QString duplicate;
    };

    SceneMemberEditor(const Texts &texts, const zScene &scene, DeviceStatePicker::Rules rules);

    std::any createReturnObject() const override { return m_scene; }

    /// Puts `edited` in the place of the member with its number, or else at the end, and leaves. It refuses
    /// none, which stands for no choice, and a member that the scene has under another number, unless that
    /// is the member as `opened`.
    template<typename Member>
    void store(const std::optional<Member> &edited, const std::optional<Member> &opened,
               QList<Member> zScene::*list, int Member::*number)
    {
        QList<Member> &members = m_scene.*list;
        const auto isDuplicate = [&](Member other) {
            const int otherNumber = std::exchange(other.*number, *edited.*number);
            return otherNumber != *edited.*number && other == *edited;
        };
        if (!edited) {
            warn("Please select a device and a state.");
        } else if (edited != opened && std::ranges::any_of(members, isDuplicate)) {
            warn(m_duplicateText);
        } else {
            const auto place = std::ranges::find(members, *edited.*number, number);
            if (place == members.end())
                members.append(*edited);
            else
                *place = *edited;
            close();
        }
    }

    DeviceStatePicker m_picker;

private:
    static void warn(const QString &text);

    zScene m_scene;
    QString m_heading;
    QString m_stateLabel;
    QString m_duplicateText;
};

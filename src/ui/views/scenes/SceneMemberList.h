#pragma once

#include "qkFramework/BusinessObjects/zScene.h"
#include "ui/models/RowModel.h"

/// The rows of a scene's controllers, or of its responders, in the scene editor.
class SceneMemberList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene editor owns its lists")
    Q_PROPERTY(AbstractRowModel *rows READ rows CONSTANT)

public:
    enum class Kind { Controller, Responder };

    SceneMemberList(Kind kind, zScene &scene);

    AbstractRowModel *rows() { return &m_rows; }

    /// Shows the scene's members as they are now.
    void fill();

    // These two open the member's editor.
    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(int index);
    Q_INVOKABLE void remove(int index);

private:
    struct Row
    {
        int number = 0;
        QString summary;
        QString note; ///< In place of the summary, which takes a listed device.
        QString picture;
    };

    template<typename Summarize>
    static Row rowOf(int number, quint32 address, Summarize summarize);

    Kind m_kind;
    zScene &m_scene;
    RowModel<Row> m_rows;
};

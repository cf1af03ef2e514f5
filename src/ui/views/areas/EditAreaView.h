#pragma once

#include "qkFramework/BusinessObjects/Area.h"
#include "ui/models/FormField.h"
#include "ui/models/WorkingCopy.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/areas/PictureChooser.h"

/// Creates an area, or edits its name and picture. It closes on Save once the gateway has taken it, and
/// returns the `Area` then.
class EditAreaView : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *name MEMBER m_name CONSTANT)
    Q_PROPERTY(PictureChooser *picture READ picture CONSTANT)

public:
    /// Without an area, a new one.
    explicit EditAreaView(const std::optional<Area> &area = std::nullopt);

    /// "New Area_" and the number after the highest that `areas` use.
    static QString nextAreaName(const QList<Area> &areas);

    PictureChooser *picture() { return &m_picture; }

    bool isChanged() const override { return m_area.isChanged(); }
    QString recordKey() const override
    {
        return isNew() ? QString() : QString("area %1").arg(m_area->areaID);
    }
    void save() override;

protected:
    void opened() override;
    void uncovered() override;
    std::any createReturnObject() const override;

private:
    bool isNew() const { return m_area->areaID == UNSAVED_ID; }
    void findAreaSavedWith(const QString &picture, const QList<Area> &areas);
    /// The gateway has the area as `stored`.
    void accept(const Area &stored);

    WorkingCopy<Area> m_area;
    FormField *const m_name = new FormField(this);
    PictureChooser m_picture{PictureChooser::Kind::Area};
    bool m_saved = false;
    AwaitedSave m_answer{*this};
};

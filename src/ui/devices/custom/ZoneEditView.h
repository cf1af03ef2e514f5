#pragma once

#include "ui/models/FormField.h"
#include "ui/navigation/View.h"

/// Renames a zone of an irrigation controller. The name is kept by this app only.
class ZoneEditView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(int zone READ zone CONSTANT)
    Q_PROPERTY(FormField *name MEMBER m_name CONSTANT)

public:
    struct Data
    {
        QString name;
        int id = 0; ///< From 1.
        quint32 device_address = 0;
    };

    explicit ZoneEditView(Data data);

    int zone() const { return m_data.id; }
    Q_INVOKABLE void save();

private:
    Data m_data;
    FormField *const m_name = new FormField(this, m_data.name);
};

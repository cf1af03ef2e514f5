#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QtQml/qqmlregistration.h>

/// A text from the device, such as the utility's last message, with a button where it asks to be confirmed.
class Tmpl_DisplayValue : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(bool confirmable MEMBER m_confirmable NOTIFY changed)
    Q_PROPERTY(QString buttonCaption MEMBER m_buttonCaption NOTIFY changed)

public:
    Q_INVOKABLE void confirm();

signals:
    void changed();

protected:
    void updateState() override;

private:
    QString m_message;
    bool m_confirmable = false;
    QString m_buttonCaption;
};

#pragma once

#include "ui/devices/templates/PagedControl.h"
#include "ui/devices/templates/io/IOList.h"

/// The input or the relay of an I/O Linc, whichever its component's default processor is for.
class Tmpl_IOLinc : public PagedControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(IOList *list MEMBER m_list CONSTANT)

public:
    Tmpl_IOLinc();

protected:
    ControlPage *pageFor(const QString &state) const override
    {
        return state == CUSTOM_STATE ? m_list : nullptr;
    }

private:
    QList<IOItem> channels() const;

    IOList *m_list;
};

#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QtQml/qqmlregistration.h>

/// Two buttons for a light whose level can only be stepped.
class Tmpl_DimmerBrightDim : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")

public:
    Q_INVOKABLE void dim();
    Q_INVOKABLE void brighten();

protected:
    void updateState() override { setEnabled(true); }

private:
    void send(const char *step);
};

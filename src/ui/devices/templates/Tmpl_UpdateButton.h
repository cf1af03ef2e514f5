#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QtQml/qqmlregistration.h>

/// A button that has every component of its device read again, past the cache. It shows no value, so it
/// neither reads for itself nor times out.
class Tmpl_UpdateButton : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")

public:
    void initializeState(const std::optional<QString> &state, bool force = false) override;

    Q_INVOKABLE void refresh();

protected:
    void updateState() override {}
    void onClusterTimeout() override {}
};

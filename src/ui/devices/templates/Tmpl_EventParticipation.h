#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QtQml/qqmlregistration.h>

/// Takes a load controller out of the utility's demand response events, and back in. It shows what the
/// device's row has read.
class Tmpl_EventParticipation : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(bool optedOut MEMBER m_optedOut NOTIFY changed)
    Q_PROPERTY(bool known READ isKnown NOTIFY changed)

public:
    Tmpl_EventParticipation() { setEnabled(false); }

    bool isKnown() const { return m_takesPart.has_value(); }

    Q_INVOKABLE void flip(bool optedOut);

signals:
    void changed();

protected:
    void updateState() override;
    void onClusterTimeout() override;

private:
    std::optional<bool> m_takesPart; ///< As the device told last.
    bool m_optedOut = false;
};

#pragma once

#include "shared/processors/zigbee/DimmerConfigurationValueProcessor.h"
#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/devices/templates/PendingChoice.h"
#include "ui/models/DurationField.h"

/// A dimmer's settings: the level that it takes when it is switched on, and how long it fades. Each takes
/// input once it has been read. The level is sent when the user lets go of it, and stops taking input until
/// it is read back; the fade keeps taking input, and is sent a while after the user's last change.
class Tmpl_DimmerConfiguration : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int step READ step CONSTANT)
    Q_PROPERTY(int onLevel MEMBER m_onLevel NOTIFY changed)
    Q_PROPERTY(QString dataTip READ formatDataTip NOTIFY changed)
    Q_PROPERTY(bool onLevelEnabled MEMBER m_onLevelEnabled NOTIFY changed)
    Q_PROPERTY(DurationField *transition MEMBER m_transition CONSTANT)
    Q_PROPERTY(bool transitionEnabled MEMBER m_transitionEnabled NOTIFY changed)

public:
    static constexpr Milliseconds SEND_DELAY = 2s;
    /// What 16 bits of tenths of a second can carry.
    static constexpr std::chrono::seconds LONGEST_TRANSITION{0xFFFF / 10};

    Tmpl_DimmerConfiguration();

    int minimum() const { return range().array.isEmpty() ? int(range().min) : 0; }
    int maximum() const { return int(range().max); }
    int step() const { return range().step; }
    /// Empty until the level has been read.
    QString formatDataTip() const;

    Q_INVOKABLE void moveThumb(int onLevel);
    Q_INVOKABLE void releaseThumb();

signals:
    void changed();

protected:
    void updateState() override;
    void onAdded() override;
    void onRemoved() override { m_dragging = false; }
    void onClusterTimeout() override;

private:
    ValueRange range() const { return Component().getHelperData().value_or(ValueRange{.max = 100}); }
    bool onTimerComplete();
    bool send(const DimmerConfiguration &change);

    DimmerConfiguration m_reported;
    int m_onLevel = 0;
    bool m_dragging = false;
    bool m_onLevelEnabled = false;
    DurationField *const m_transition = new DurationField(this, LONGEST_TRANSITION);
    bool m_transitionEnabled = false;
    PendingChoice m_transitionChoice{*this, SEND_DELAY, [this] { return onTimerComplete(); }};
};

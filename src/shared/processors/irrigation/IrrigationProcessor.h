#pragma once

#include "shared/processors/ValueProcessor.h"
#include "shared/processors/irrigation/Irrigation.h"

/// What the irrigation controllers share, so that one control drives them all: the `IrrigationState`, the
/// timer sets, and the choices and sentences of effects.
class IrrigationProcessor : public ValueProcessor
{
public:
    IrrigationProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &frame) final;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const final;
    StateEntries getEffectStates(const Effect &effect) const final;
    Summary getEffectSummary(const Effect &effect) const final;

    /// Whether each second of a running zone's countdown redraws the control.
    bool DispatchEnableTimer = true;

protected:
    static constexpr auto ALL_OFF = "All Zones OFF";
    static constexpr std::chrono::seconds SETTINGS_LIFETIME{120};

    std::optional<Command> readCommand(const ReadRequest &request) final;
    std::optional<Command> changeCommand(const ControlValue &value) final;

    /// Brings `state()` up to date.
    virtual void decode(const ClusterObject &frame) = 0;

    /// Sends the reads of the settings that have lapsed, but for the timer set.
    virtual void refreshSettings() = 0;

    // The controller's own commands. Programs and zones have been checked; a program that is switched off
    // may be 0 for any.
    virtual Command statusRead() const = 0;
    virtual Command timersRead(quint8 set) const = 0;
    virtual Command timersWrite(quint8 set, const QList<int> &minutes) const = 0;
    virtual Command programCommand(IrrigationSwitch program) const = 0;
    virtual Command zoneCommand(IrrigationSwitch zone) const = 0;
    virtual std::optional<Command> budgetCommand(int percent) const;

    // What a change does beside sending its command.
    virtual void switchingProgram(IrrigationSwitch program) = 0;
    virtual void switchingZone(IrrigationSwitch zone) = 0;

    // The contexts that only this controller has.
    virtual std::optional<Command> ownRead(const QString &context) = 0;
    virtual std::optional<Command> ownChange(const ControlValue &value) = 0;

    IrrigationState &state() { return m_state; }
    int zonesCount() const;
    bool isZone(int zone) const { return zone >= 1 && zone <= zonesCount(); }

    /// The numbers of the zones whose bits are set.
    QList<int> zonesIn(quint32 mask) const;

    void takePumpMask(quint32 mask);
    void takeTimers(const QList<int> &minutes);
    void clearCountdownTexts();

    /// The state of an effect that switches a program or a zone.
    RecordState switchState(const Effect &effect, const char *context, IrrigationSwitch target) const;

    // The cache entries of the controller, by the end of their keys.
    static constexpr auto PUMP_ENTRY = "_pumpcontrol";
    void remember(const char *entry, const QVariant &value, std::chrono::seconds lifetime) const;
    void forget(const char *entry) const;
    QVariant recall(const char *entry) const; ///< Invalid once it has lapsed.

private:
    Command selectTimers(const QVariant &set);
    std::optional<Command> writeTimers(const QList<int> &minutes);
    QString cacheKey(const char *entry) const;

    IrrigationState m_state;
};

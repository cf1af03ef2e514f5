#pragma once

#include "platform/Timer.h"
#include "shared/processors/irrigation/IrrigationProcessor.h"

/// The ZigBee irrigation controller. While zones run it polls the status and counts the remaining time
/// down in `Description2`, with the program in `Description3`.
class Pluvix16ValueProcessor : public IrrigationProcessor
{
public:
    static constexpr Milliseconds POLL_PERIOD = 60s;

    Pluvix16ValueProcessor(ProcessorModel model, ProcessorHost &component);

    void update() override;
    void removed() override { stopTimers(); }

    bool carriesState(const ClusterObject &frame) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;

protected:
    void decode(const ClusterObject &frame) override;
    void refreshSettings() override;

    Command statusRead() const override;
    Command timersRead(quint8 set) const override;
    Command timersWrite(quint8 set, const QList<int> &minutes) const override;
    Command programCommand(IrrigationSwitch program) const override;
    Command zoneCommand(IrrigationSwitch zone) const override;
    std::optional<Command> budgetCommand(int percent) const override;

    void switchingProgram(IrrigationSwitch program) override;
    void switchingZone(IrrigationSwitch zone) override;

    std::optional<Command> ownRead(const QString &context) override;
    std::optional<Command> ownChange(const ControlValue &value) override;

private:
    Command inOwnForm(const Command &command) const;
    Command command(quint8 id, Bytes payload = {}) const;

    void takeStatus(const PayloadReader &payload);
    void takeReport(const PayloadReader &payload);
    void takeTimerSet(const PayloadReader &payload);
    void takeBudget(int percent);
    void showZones();
    void describeZones();

    void startPoll();
    void startCountdown();
    void stopTimers();
    void countDown();

    quint32 m_relayPattern = 0;
    quint32 m_pumpConfiguration = 0;
    int m_secondsLeft = 0;
    bool m_timerRunning = false;
    bool m_programArrived = false;
    bool m_percentArrived = false;
    Timer m_poll;
    Timer m_countdown;
};

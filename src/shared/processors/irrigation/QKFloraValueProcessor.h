#pragma once

#include "shared/processors/ModuleMemory.h"
#include "shared/processors/irrigation/IrrigationProcessor.h"

/// The Insteon irrigation controller: eight valves, a water meter and settings of its own. It has no
/// budget, and is neither polled nor counted down.
class QKFloraValueProcessor : public IrrigationProcessor
{
public:
    using IrrigationProcessor::IrrigationProcessor;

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

    void switchingProgram(IrrigationSwitch program) override;
    void switchingZone(IrrigationSwitch zone) override;

    std::optional<Command> ownRead(const QString &context) override;
    std::optional<Command> ownChange(const ControlValue &value) override;

private:
    /// Reads the house letter, after writing `code` if there is one.
    std::optional<Command> rwx10house(std::optional<quint8> code = {});

    void takeMessage(const ClusterObject &frame);
    void ValveStatusRsp(quint8 status);
    void MeterReadRsp(quint8 command, quint8 value);
    void ConfigRegisterRsp(quint8 bits);

    QStringList m_parts; ///< Of the description, in the order in which they became known.
    int m_meterValue = 0;
    std::optional<QString> m_house;
};

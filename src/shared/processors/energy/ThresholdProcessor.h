#pragma once

#include "shared/processors/ValueProcessor.h"

/// A measurement that a condition compares with a threshold. The range's `max` bounds the raw count that
/// is stored, not the value that the user enters.
class ThresholdProcessor : public ValueProcessor
{
public:
    bool measuresLoad() const override { return true; }

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

protected:
    struct Threshold
    {
        quint32 attribute_id;
        quint8 type;         ///< `INT24`, or `UINT48`, of which the low four bytes are used.
        const char *subject; ///< What its sentence calls the measurement.
    };

    ThresholdProcessor(ProcessorModel model, ProcessorHost &component, Threshold threshold);

    virtual double countOf(double value) const { return value; }
    virtual double valueOf(qint64 count) const { return double(count); }
    virtual QString unitOf(const Condition &condition) const = 0;

private:
    Threshold m_threshold;
};

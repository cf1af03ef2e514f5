#pragma once

#include "shared/processors/RuleHelpers.h"
#include "shared/processors/ValueProcessor.h"

/// A thermostat setting that takes one of the model's listed modes. Values in and out are the keys.
class ModeListProcessor : public ValueProcessor
{
public:
    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    StateEntries getEffectStates(const Effect &effect) const override;
    Summary getEffectSummary(const Effect &effect) const override;

protected:
    struct Setting
    {
        QString noun;            ///< "Fan". The list's texts have it in lower case, which isn't shown.
        QString effectChoice;    ///< What stands before a mode in the list of effects.
        Bytes conditionHead;     ///< What stands before the type and the mode in a condition.
        quint16 attributeId = 0; ///< What a change writes.
        bool listsOffOnce = false;
    };

    ModeListProcessor(ProcessorModel model, ProcessorHost &component, Setting setting);

    std::optional<Command> changeCommand(const ControlValue &value) override;

    /// The attribute that an effect writes.
    virtual quint16 effectAttributeId() const { return m_setting.attributeId; }

    RecordState modeState(bool active, int mode) const;

private:
    QString cleanDisplay(QString display) const;
    StateEntries modeEntries(const QString &prefix, const RecordState &state) const;

    Setting m_setting;
};

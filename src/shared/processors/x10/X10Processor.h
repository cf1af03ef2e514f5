#pragma once

#include "shared/processors/ValueProcessor.h"

/// An X10 module. It never answers, so a read is answered from what was commanded last. Its rules choose
/// between two opposite functions, and carry the module's house code.
class X10Processor : public ValueProcessor
{
public:
    static constexpr auto ON = "on_val";
    static constexpr auto OFF = "off_val";
    static constexpr auto TOGGLE = "toggle_val";
    static constexpr auto BRIGHT = "bright_val";
    static constexpr auto DIM = "dim_val";

    std::optional<Condition> updateCondition(const ControlValue &value, Condition condition) const override;
    RecordState getStateFromCondition(const Condition &condition) const override;
    StateEntries getConditionStates(const Condition &condition) const override;
    Summary getConditionSummary(const Condition &condition) const override;

    std::optional<Effect> updateEffect(const ControlValue &value, Effect effect) const override;
    RecordState getStateFromEffect(const Effect &effect) const override;
    StateEntries getEffectStates(const Effect &effect) const override;
    Summary getEffectSummary(const Effect &effect) const override;

protected:
    enum FunctionCode : quint8 { ON_FUNCTION = 2, OFF_FUNCTION, DIM_FUNCTION, BRIGHT_FUNCTION };

    struct Function
    {
        FunctionCode code;
        const char *token;
        QString outcome; ///< "Dimmed"
        QString action;  ///< "Dim"
    };

    struct Functions
    {
        Function first;       ///< The default of an effect.
        Function second;      ///< The default of a condition.
        FunctionCode assumed; ///< What an effect with neither of the two reads as.
    };

    X10Processor(ProcessorModel model, ProcessorHost &component, Functions functions);

    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

    /// The function that a change sends, if any.
    virtual std::optional<FunctionCode> functionFor(const ControlValue &value) const = 0;

    /// The module's, which all its components share: a lamp that a step turned on is on for its switch too.
    bool localState() const { return ParentComponent().sharedData().x10_on; }

private:
    quint8 withHouseCode(const Function &function) const;
    const Function *functionOf(const Condition &condition) const;
    const Function &functionOf(const Effect &effect) const;

    Functions m_functions;
};

/*
 * Turns control values into X10 function codes, and rules into bytes and back, for modules that
 * differ in the pair of functions given to the constructor. A change notes in the parent's shared
 * data whether the module is now on, while a read sends nothing. Conditions are recognised by the
 * function joined with the house code and effects by the bare function code, so the two
 * functionOf() overloads compare different bytes.
 */
#include "shared/processors/x10/X10Processor.h"

#include "shared/processors/RuleHelpers.h"

namespace {

/// Marks the byte before it as a function, not a unit's address.
constexpr quint8 FUNCTION_FLAG = 0x80;

} // namespace

X10Processor::X10Processor(ProcessorModel model, ProcessorHost &component, Functions functions)
    : ValueProcessor(std::move(model), component)
    , m_functions(std::move(functions))
{}

std::optional<Command> X10Processor::readCommand(const ReadRequest &)
{
    // The empty result means that no frame goes out for a read.
    readLocally();
    return std::nullopt;
}

std::optional<Command> X10Processor::changeCommand(const ControlValue &value)
{
    const auto function = functionFor(value);
    // A lamp module that is off comes on at a dim or bright step, as at an on; a change that sends no
    // function leaves it as it was.
    if (function)
        ParentComponent().sharedData().x10_on = *function != OFF_FUNCTION;
    // Without a function the command is still returned, with an empty payload.
    return Command{.mode = FrameMode::DIRECT, .payload = function ? Bytes{*function} : Bytes()};
}

std::optional<Condition> X10Processor::updateCondition(const ControlValue &value, Condition condition) const
{
    bind(condition);
    // A valid value that is neither token writes no bytes here; an invalid one takes the second
    // function.
    if (value.is(m_functions.first.token))
        condition.attributesValue = {withHouseCode(m_functions.first), FUNCTION_FLAG};
    else if (value.is(m_functions.second.token) || !value.value.isValid())
        condition.attributesValue = {withHouseCode(m_functions.second), FUNCTION_FLAG};
    return condition;
}

RecordState X10Processor::getStateFromCondition(const Condition &condition) const
{
    RecordState state = ValueProcessor::getStateFromCondition(condition);
    // Without a match, as for a condition with another house code, the value from the base class
    // stands.
    if (const Function *function = functionOf(condition))
        state.value = function->token;
    return state;
}

StateEntries X10Processor::getConditionStates(const Condition &condition) const
{
    const auto choice = [](const Function &function) {
        return Choice{"Is " + function.outcome, function.token};
    };
    return choiceEntries(getStateFromCondition(condition),
                         {choice(m_functions.first), choice(m_functions.second)});
}

Summary X10Processor::getConditionSummary(const Condition &condition) const
{
    Summary summary = ValueProcessor::getConditionSummary(condition);
    if (const Function *function = functionOf(condition))
        summary.text = conditionComponentName(" ") + " is " + function->outcome;
    return summary;
}

std::optional<Effect> X10Processor::updateEffect(const ControlValue &value, Effect effect) const
{
    const bool isFirst = value.is(m_functions.first.token) || !value.value.isValid();
    const Function &function = isFirst ? m_functions.first : m_functions.second;
    // The bare code goes first because functionOf() reads byte 0 of an effect. With house bits
    // 0xA0, off is stored as 03 A3.
    bind(effect, {.payload = {function.code, withHouseCode(function)}, .cluster = 0});
    return effect;
}

RecordState X10Processor::getStateFromEffect(const Effect &effect) const
{
    return {.active = ValueProcessor::getStateFromEffect(effect).active, .value = functionOf(effect).token};
}

StateEntries X10Processor::getEffectStates(const Effect &effect) const
{
    const auto choice = [](const Function &function) { return Choice{function.action, function.token}; };
    return choiceEntries(getStateFromEffect(effect), {choice(m_functions.first), choice(m_functions.second)});
}

Summary X10Processor::getEffectSummary(const Effect &effect) const
{
    return {functionOf(effect).action + effectComponentName(" ", " of"), true};
}

quint8 X10Processor::withHouseCode(const Function &function) const
{
    // Only the upper half of the address's last byte counts: an address ending in A7 with
    // `OFF_FUNCTION` (3) gives 0xA3. Text that is not a hex number converts to 0, which leaves
    // just the function code.
    const quint64 address = ParentComponent().deviceFacts().deviceIEEEAddress.toULongLong(nullptr, 16);
    return quint8((address & 0xF0) | function.code);
}

const X10Processor::Function *X10Processor::functionOf(const Condition &condition) const
{
    // The result points into `m_functions`, so it lasts no longer than the processor. Null means
    // that neither function fits.
    for (const Function *function : {&m_functions.first, &m_functions.second}) {
        if (condition.attributesValue.value(0) == withHouseCode(*function))
            return function;
    }
    return nullptr;
}

const X10Processor::Function &X10Processor::functionOf(const Effect &effect) const
{
    const auto &[first, second, assumed] = m_functions;
    const quint8 stored = effect.methodArgs.value(0);
    if (stored == first.code || stored == second.code)
        return stored == first.code ? first : second;
    // A first byte that is neither code falls back to `assumed`, so the callers get a function for
    // any effect.
    return assumed == first.code ? first : second;
}

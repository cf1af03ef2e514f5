#pragma once

#include "shared/processors/io/QKIOValueProcessor.h"

/// The module's X10 house letter, a text from "A" to "P". A change without a value prepares the write.
class QKIO_X10ConfigurationValueProcessor : public QKIOValueProcessor
{
public:
    static constexpr auto CONFIGURATION_X10 = "ConfigurationX10"; ///< The processor's name.

    using QKIOValueProcessor::QKIOValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override
    {
        const auto cell = peeked(frame);
        return cell && cell->address == HOUSE_ADDRESS ? variantOf(house::letterOf(cell->value)) : QVariant();
    }

protected:
    std::optional<Command> prepareCommand() override { return ModuleMemory::selectFirstPage(); }
    std::optional<Command> readCommand(const ReadRequest &) override { return peek(HOUSE_ADDRESS); }

    std::optional<Command> changeCommand(const ControlValue &value) override
    {
        if (!value.value.isValid())
            return ModuleMemory::selectFirstPage();
        const QString text = value.value.toString();
        const auto code = house::codeOf(text.isEmpty() ? "A" : text);
        return code ? poke({HOUSE_ADDRESS, *code}) : std::nullopt;
    }

private:
    static constexpr quint8 HOUSE_ADDRESS = 0x08;
};

#pragma once

#include "shared/processors/io/QKIOValueProcessor.h"

#include <QMap>

/// The module's flags by their keys.
using ModuleFlags = QMap<QString, bool>;

/// The module's configuration byte. It decodes to `ModuleFlags`, and changes one flag at a time:
/// `{.value = true, .context = BROADCAST}`.
class QKIO_ConfigurationValueProcessor : public QKIOValueProcessor
{
public:
    static constexpr auto ANALOG_INPUTS = "EnableIp";
    static constexpr auto CONTINOUS_AD = "ContAD";
    static constexpr auto INPUTS_DEBOUNCED = "DebounceIp";
    static constexpr auto TIMER_IN_SECONDS = "TimerSecs";
    static constexpr auto BROADCAST = "EnableBx";
    static constexpr auto OUTPUT_TIMERS = "EnableOpTimer";

    // Processor names
    static constexpr auto CONFIGURATION = "Configuration";
    static constexpr auto IO_CONFIGURATION = "IO_Configuration";

    using QKIOValueProcessor::QKIOValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    quint8 m_readConfiguration = 0;
};

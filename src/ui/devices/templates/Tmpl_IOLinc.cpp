#include "ui/devices/templates/Tmpl_IOLinc.h"

#include "shared/devices/Dev_IOLinc.h"
#include "shared/processors/insteon/IOLinc_InputValueProcessor.h"

Tmpl_IOLinc::Tmpl_IOLinc()
    : m_list(new IOList(*this, [this] { return channels(); }))
{
    connect(m_list, &IOList::outputSwitched, this, [this](int, bool enable) {
        Component().updateValue(
            {enable}, {.value_processor_name = Dev_IOLinc::OUTPUT, .auto_request_initial_state = false});
    });
}

QList<IOItem> Tmpl_IOLinc::channels() const
{
    const auto *linc = dynamic_cast<Dev_IOLinc *>(&Component().ParentExtendedDevice());
    if (!linc)
        return {};

    const bool inputs = Component().DefaultValueProcessorName() == Dev_IOLinc::INPUT;
    QList<IOItem> items;
    for (int id = 0; id < (inputs ? linc->getInputsCount() : linc->getOutputsCount()); ++id) {
        items.append(inputs ? IOItem{.id = id,
                                     .state = IOItem::INPUT_STATE,
                                     .type = Dev_IOLinc::INPUT,
                                     .onText = IOLinc_InputValueProcessor::CLOSED_TEXT,
                                     .offText = IOLinc_InputValueProcessor::OPEN_TEXT}
                            : IOItem{id, IOItem::OUTPUT_STATE, Dev_IOLinc::OUTPUT});
    }
    return items;
}

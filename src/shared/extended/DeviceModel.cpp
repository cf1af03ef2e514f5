#include "shared/extended/DeviceModel.h"

#include "platform/Numbers.h"
#include "shared/controllers/ModelRecord.h"

#include <algorithm>
#include <utility>

namespace {

int integerOf(const QString &text, int fallback = 0)
{
    const auto number = leadingInteger(text);
    return number && std::in_range<int>(*number) ? int(*number) : fallback;
}

bool trueUnlessDenied(const QString &text)
{
    return text.isEmpty() || text.compare(u"true", Qt::CaseInsensitive) == 0;
}

Inclusion parseInclusion(const QString &words)
{
    const bool custom2 = words.contains(u"custom2");
    return {
        .device = words.contains(u"device"),
        .condition = words.contains(u"condition"),
        .effect = words.contains(u"effect"),
        .custom = words.contains(u"custom") && !custom2,
        .custom2 = custom2,
        .scene_controller = words.contains(u"scene_controller"),
        .scene_responder = words.contains(u"scene_responder"),
        .configuration = words.contains(u"configuration"),
    };
}

ComponentModel::Processor parseProcessor(const XmlElement &element)
{
    ProcessorModel model{
        .type = element.attribute("type"),
        .name = element.attribute("name"),
        .clusterId = integerOf(element.attribute("cluster_id")),
        .data = element.child("data"),
        .exclude = element.attribute("exclude"),
        .server = element.attribute("server") == u"true",
    };
    if (const int seconds = integerOf(element.attribute("cache_time"), -1); seconds >= 0)
        model.cacheTime = std::chrono::seconds(seconds);

    QList<int> history;
    for (const XmlElement &report : element.child("reports").children("history"))
        history.append(integerOf(report.attribute("attribute_id")));
    return {model, history};
}

ComponentModel parseComponent(const XmlElement &element)
{
    ComponentModel component{
        .name = element.attribute("name"),
        .type = element.attribute("type"),
        .endpoint = integerOf(element.attribute("endpoint")),
        .include_in = parseInclusion(element.attribute("include_in")),
        .group = std::max(1, integerOf(element.attribute("group"))),
        .display_timeout = trueUnlessDenied(element.attribute("display_timeout")),
        .manuf_spec = trueUnlessDenied(element.attribute("manuf_spec")),
        .auto_request_delay = std::chrono::seconds(integerOf(element.attribute("auto_request_delay"))),
        .data = element.child("data"),
        .processors = {},
    };
    for (const XmlElement &processor : element.child("ValueProcessors").children("ValueProcessor"))
        component.processors.append(parseProcessor(processor));
    return component;
}

std::optional<ClusterSources> parseSources(const XmlElement &element, const char *itemName)
{
    if (!element)
        return std::nullopt;
    ClusterSources sources;
    sources.cluster_id = integerOf(element.attribute("cluster_id"));
    for (const XmlElement &item : element.children(itemName)) {
        sources.items.append({item.attribute("name"), integerOf(item.attribute("endpoint")),
                              integerOf(item.attribute("clusterid")), integerOf(item.attribute("attrid"))});
    }
    return sources;
}

DeviceFlags parseFlags(const XmlElement &data)
{
    const auto has = [&data](const char *name) { return bool(data.child(name)); };
    return {
        .Authenticated = has("Authenticated"),
        .Synchronized = has("Synchronized"),
        .request_h_s_version = has("request_h_s_version"),
        .ota_file_version = has("ota_file_version"),
        .charger_version = has("charger_version"),
        .identify_enabled = has("identify_enabled"),
        .leave_rejoin_enabled = has("leave_rejoin_enabled"),
    };
}

} // namespace

DeviceModel DeviceModel::parse(const ModelRecord &record)
{
    DeviceModel model{
        .viewName = record.device_class,
        .image = record.device_image,
        .configurationViewName = record.configuration_view_name.value(0).text(),
        .deviceData = record.device_data.value(0),
        .flags = parseFlags(record.device_data.value(0)),
        .versionInfoEndPoint = integerOf(record.version_info_end_point, 1),
        .bindings = parseSources(record.bindings.value(0), "Binding"),
        .chartings = parseSources(record.chartings.value(0), "Charting"),
        .components = {},
    };
    for (const XmlElement &component : record.components.children("ComponentTemplate"))
        model.components.append(parseComponent(component));
    return model;
}

int DeviceModel::countIncludedIn(bool Inclusion::*screen) const
{
    return int(std::ranges::count_if(
        components, [screen](const ComponentModel &component) { return component.include_in.*screen; }));
}

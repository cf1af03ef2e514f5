#pragma once

#include "platform/Xml.h"
#include "shared/processors/ValueProcessor.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

struct ModelRecord;

/// The screens that offer a component: the words of its `include_in`.
struct Inclusion
{
    bool device = false;
    bool condition = false;
    bool effect = false;
    bool custom = false;
    bool custom2 = false;
    bool scene_controller = false;
    bool scene_responder = false;
    bool configuration = false;
};

/// One `ComponentTemplate` element of the model reference.
struct ComponentModel
{
    struct Processor
    {
        ProcessorModel model;
        QList<int> history; ///< The attributes whose history the gateway is asked to record.
    };

    QString name;
    QString type; ///< The class name of its control.
    int endpoint = 0;
    Inclusion include_in;
    int group = 1;
    bool display_timeout = true;
    bool manuf_spec = true;
    std::chrono::seconds auto_request_delay{0};
    XmlElement data;
    QList<Processor> processors;
};

/// The clusters that a model offers for bindings, or the attributes that it offers for charts.
struct ClusterSources
{
    struct Item
    {
        QString name;
        int end_point = 0;
        int cluster_id = 0;
        int attribute_id = 0; ///< Of a chart source only.

        bool operator==(const Item &) const = default;
    };

    int cluster_id = 0;
    QList<Item> items;

    bool operator==(const ClusterSources &) const = default;
};

/// The flags of a model's `DeviceData`.
struct DeviceFlags
{
    bool Authenticated = false;
    bool Synchronized = false;
    bool request_h_s_version = false;
    bool ota_file_version = false;
    bool charger_version = false;
    bool identify_enabled = false;
    bool leave_rejoin_enabled = false;
};

/// One `Model` of the model reference, read once and shared by all devices of that model.
struct DeviceModel
{
    QString viewName;
    QString image;
    QString configurationViewName;
    XmlElement deviceData;
    DeviceFlags flags;
    int versionInfoEndPoint = 1;
    std::optional<ClusterSources> bindings;
    std::optional<ClusterSources> chartings;
    QList<ComponentModel> components;

    static DeviceModel parse(const ModelRecord &record);

    /// How many components are offered in a screen, counting those that cannot be built too.
    int countIncludedIn(bool Inclusion::*screen) const;
};

#pragma once

#include "qkFramework/BusinessObjects/Device.h"

#include <optional>

/// The newest firmware of a device model, as the device firmware list names it.
struct DeviceRelease
{
    qint64 version = 0; ///< Compares with a device's file version.
    QString imageAddress;

    /// That of the list's first entry for the device's model id or user descriptor. None when the entry
    /// lacks a version or an http(s) address.
    static std::optional<DeviceRelease> find(const QByteArray &list, const Device &device);

    /// Keeps the release, while the app runs, for all devices of the same model and user descriptor.
    void holdFor(const Device &device) const;
    static std::optional<DeviceRelease> heldFor(const Device &device);

    bool operator==(const DeviceRelease &) const = default;
};

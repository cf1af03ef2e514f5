#pragma once

#include "qkFramework/BusinessObjects/Device.h"

#include <chrono>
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

    /// How long a device may take to install an upgrade that the gateway has taken.
    static constexpr std::chrono::seconds INSTALL_TIME{300};
    /// The gateway has taken an upgrade of `device`, which runs `fileVersion` until it installs it. The
    /// upgrade stays under way, for every editor of the device, until the device reports another file
    /// version or `INSTALL_TIME` has passed.
    static void upgradeTaken(const Device &device, int fileVersion);
    static bool isUpgradeUnderWay(const Device &device);
    /// What the device reports as its file version, read by anyone.
    static void fileVersionReported(const Device &device, int fileVersion);

    bool operator==(const DeviceRelease &) const = default;
};

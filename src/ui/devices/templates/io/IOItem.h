#pragma once

#include <QString>

/// One input or output of an I/O device, as its row shows it.
struct IOItem
{
    static constexpr auto INPUT_STATE = "Input";
    static constexpr auto DIGITAL_INPUT_STATE = "Input_Digital";
    static constexpr auto OUTPUT_STATE = "Output";

    int id = 0; ///< From 0. Analog inputs follow the digital ones; outputs count on their own.
    QString state;
    QString type; ///< The word in the key of its stored name.
    QString name;
    bool is_on = false;
    bool known = false;     ///< The device has told `is_on`.
    bool switching = false; ///< `is_on` is what the user asked for.
    /// What the row says of the two states, as the device's own words: a contact is "Closed" or "Open".
    QString onText = "On";
    QString offText = "Off";

    bool isOutput() const { return state == OUTPUT_STATE; }
    bool isAnalog() const;

    QString defaultName() const;
    /// The state in the item's words, or nothing until the device has told it.
    QString stateText() const;
    /// The user's name for it, or else the default.
    QString loadName(quint32 deviceAddress) const;
    void saveName(quint32 deviceAddress, const QString &newName) const;

    bool operator==(const IOItem &) const = default;
};

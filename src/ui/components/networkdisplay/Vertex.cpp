/*
 * Supplies the colours and the hexadecimal labels with which a device is shown.
 */
#include "ui/components/networkdisplay/Vertex.h"

#include "platform/Numbers.h"

namespace {

QString hexadecimal(const QString &number)
{
    // The text "255" becomes "ff"; a text that yields no number becomes "0", so the label is still
    // complete.
    return QString::number(leadingInteger(number).value_or(0), 16);
}

} // namespace

// A missing type has its own colours, although `Type()` reports such a device as a coordinator. A
// number outside the enum, such as 3, gets a black fill and therefore white text.
Vertex::Colors Vertex::colorsOf(std::optional<int> type)
{
    // A router's fill under a tenth of black.
    if (!type)
        return {.border = 0x00A7FF, .fill = 0xC2D1E6};

    switch (*type) {
    case Coordinator:
        return {.border = 0x65C82C, .fill = 0xD6FFB7};
    case Router:
        return {.border = 0x7CB4FF, .fill = 0xD7E8FF};
    case EndDevice:
        return {.border = 0xDDDDDD, .fill = 0xFFFFFF};
    default:
        return {.border = 0x00A7FF, .fill = 0x000000, .text = 0xFFFFFF};
    }
}

QString Vertex::devIdLabel() const
{
    return "DevID: 0x" + hexadecimal(id);
}

QString Vertex::netIdLabel() const
{
    return "NetID: 0x" + hexadecimal(address);
}

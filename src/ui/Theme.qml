pragma Singleton

import QtQuick
import Vellune

QtObject {
    readonly property color bar: "#16212C"
    readonly property color ink: "#16212C"
    readonly property color page: "#F2F4F7"
    readonly property color card: "#FFFFFF"
    readonly property color muted: "#5B6773"
    // For what only decorates: chevrons, an empty page's picture. Text that hints is `hint`.
    readonly property color faint: "#98A2AD"
    // Placeholders and instructions, which must still be read.
    readonly property color hint: "#65707B"
    readonly property color line: "#DDE2E8"
    readonly property color track: "#B8C0CA"
    // The parts of a control that show its state while it is off or empty, a switch's track or a slider's
    // groove: they stand out of the grounds, and of the white knob, by 3 to 1.
    readonly property color offState: "#808B97"
    readonly property color strip: "#33414F"
    readonly property color accent: "#1D9AE1"
    // The accent where text is drawn in it or on it: every text stands out of its ground by 4.5 to 1.
    readonly property color accentText: "#0E6DA8"
    // The keyboard's focus ring, which stands out of any light ground and of the buttons on it, and of the
    // bar where it is dark.
    readonly property color focus: "#0B4F7C"
    readonly property color focusOnDark: accent
    readonly property int focusWidth: 3
    readonly property color success: "#3F9A1E"
    readonly property color successText: "#2B7F18"
    readonly property color warning: "#E5A00D"
    readonly property color danger: "#D42B1F"
    readonly property color inverse: "#FFFFFF"
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.6)

    readonly property int smallGap: 4
    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int wideGap: 24
    readonly property int radius: 8
    readonly property int touch: 44
    readonly property int barHeight: 56
    readonly property int stripHeight: 30
    readonly property int rowHeight: 76
    readonly property int iconSize: 24
    readonly property int badgeSize: 52
    readonly property int menuPaneWidth: 348
    readonly property int formWidth: 640
    // Below this width a row or a form is laid out for a phone.
    readonly property int narrowWidth: 480

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property int fontSmall: 12
    readonly property int fontCaption: 13
    readonly property int fontBody: 15
    readonly property int fontHeading: 16
    readonly property int fontTitle: 18
    readonly property int fontValue: 20

    readonly property real disabledOpacity: 0.45

    // Every animation runs only while this is true, and nothing waits for one to end.
    readonly property bool animated: Appearance.animated
    readonly property int quick: 150

    // The pale ground for an icon of that colour.
    function wash(base: color): color {
        return Qt.rgba(base.r, base.g, base.b, 0.14);
    }

    // A colour that the gateway gives, such as a set point's, for text on the theme's grounds.
    function textOf(base: color): color {
        return Appearance.readableOn(base, page);
    }
}

import QtQuick
import QtQuick.Templates as T
import Vellune

// A scrolling list of `ListCard`s. Only the rows near the screen exist.
ListView {
    clip: true
    spacing: Theme.gap
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    topMargin: Theme.margin
    // The last row can be scrolled clear of the status strip.
    bottomMargin: Theme.stripHeight + Theme.gap
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    T.ScrollBar.vertical: ScrollBar {}

    FocusFollower {}
}

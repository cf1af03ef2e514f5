import QtQuick
import Vellune

// What a row or card sums up beneath its title: it wraps to at most `lines` lines and ends in an
// ellipsis, so that no name in it, however long, makes the card tall.
Caption {
    property int lines: 3

    wrapMode: Text.Wrap
    elide: Text.ElideRight
    maximumLineCount: lines
}

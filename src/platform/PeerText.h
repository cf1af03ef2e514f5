#pragma once

#include <QString>

/// Ends a line, or moves on to the next column of one: tab, line feed, form feed, carriage return and the
/// Unicode line and paragraph separators.
bool isLineBreak(char16_t unit);

/// A control character, half of a surrogate pair or no character at all: nothing that a line can show.
bool isUnprintable(char16_t unit);

/// Opens or closes a run whose direction it embeds, overrides or isolates; the text after it may show
/// reversed.
bool isDirectionControl(char16_t unit);

/// A peer's text as the app keeps and shows it: one line of printable text that can't reorder what
/// shows around it. A line break becomes a space; a control character, a direction control and what is
/// no character become U+FFFD, so that they show. A name that the user keeps is sent back as it shows.
QString peerText(QStringView text);

/*
 * Steps through a list of entries and shows the picture of the current one, looked up by state
 * name in a fixed table. `m_state` starts as a name from the table and changes only in `display`,
 * which turns unknown names away; that is why `icon`, `caption` and `color` use the result of
 * `pictureOf` without a null check.
 */
#include "ui/components/StatesButton.h"

namespace {

struct StatePicture
{
    const char *state;
    const char *icon;
    const char *caption;
    QRgb color;
};

// These carry no alpha, which `QColor` ignores when made from a `QRgb`, so the colors come out
// opaque.
constexpr QRgb BLUE = 0x1D9AE1;
constexpr QRgb GREEN = 0x3F9A1E;
constexpr QRgb GREY = 0x5B6773;
constexpr QRgb ORANGE = 0xE4572E;
constexpr QRgb VIOLET = 0x7A5AD6;

constexpr StatePicture PICTURES[] = {
    {"cool", "ac_unit", "Cool", BLUE},
    {"heat", "local_fire_department", "Heat", ORANGE},
    {"off", "power_off", "Off", GREY},
    {"on", "power", "On", GREEN},
    {"auto_thermostat", "thermostat_auto", "Auto", VIOLET},
    {"on_fan", "air", "On", BLUE},
    {"off_fan", "mode_fan_off", "Off", GREY},
    {"auto_fan", "hdr_auto", "Auto", VIOLET},
    {"disable", "block", "Disabled", GREY},
    {"and", "join_inner", "And", BLUE},
    {"or", "join_full", "Or", VIOLET},
    {"enable", "check_circle", "Enabled", GREEN},
    {"hi", "looks_3", "High", BLUE},
    {"low", "looks_one", "Low", BLUE},
    {"med", "looks_two", "Medium", BLUE},
    {"noaction", "remove", "No action", GREY},
    {"scene_activate", "play_circle", "Activate", GREEN},
    {"scene_deactivate", "stop_circle", "Deactivate", ORANGE},
};

const StatePicture *pictureOf(const QString &state)
{
    const auto *found = std::ranges::find_if(PICTURES, [&](const auto &one) { return state == one.state; });
    return found == std::end(PICTURES) ? nullptr : found;
}

} // namespace

void StatesButton::setStates(const QList<Entry> &entries)
{
    m_entries = entries;
    select(0);
}

void StatesButton::nextState()
{
    select(m_current + 1);
}

void StatesButton::setInnerState(const QString &name)
{
    if (m_entries.isEmpty() || !pictureOf(name))
        return;
    // A state that no entry displays is shown all the same, but the position stays. With entries
    // "off" and "on" at "off", "auto_fan" shows Auto, the key is still that of "off", and the next
    // tap goes to "on".
    if (const auto found = std::ranges::find(m_entries, name, &Entry::display); found != m_entries.end())
        m_current = found - m_entries.begin();
    display(name);
}

void StatesButton::tap()
{
    nextState();
    emit tapped();
}

QString StatesButton::icon() const
{
    return pictureOf(m_state)->icon;
}

QString StatesButton::caption() const
{
    return pictureOf(m_state)->caption;
}

QColor StatesButton::color() const
{
    return pictureOf(m_state)->color;
}

void StatesButton::select(qsizetype index)
{
    if (m_entries.isEmpty())
        return;
    // Wraps past the end: with three entries, the step from 2 gives 3 % 3, the first again.
    m_current = index % m_entries.size();
    display(m_entries[m_current].display);
}

void StatesButton::display(const QString &name)
{
    if (!pictureOf(name))
        return;
    m_state = name;
    emit changed();
}

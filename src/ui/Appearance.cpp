/*
 * Measures the contrast of two colours from their luminance, and darkens a colour step by step
 * until it reads on its ground.
 */
#include "ui/Appearance.h"

#include <cmath>

namespace {

constexpr double READABLE = 4.5;

double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

} // namespace

double Appearance::contrast(const QColor &first, const QColor &second)
{
    const double one = luminance(first);
    const double other = luminance(second);
    // White against black gives 1.05 / 0.05 = 21, equal colours 1, whichever comes first.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor Appearance::readableOn(const QColor &colour, const QColor &ground)
{
    if (contrast(colour, ground) >= READABLE)
        return colour;
    QColor shade = colour.toHsl();
    // Stops at the first lightness that passes, or at 0 where even black falls short.
    while (contrast(shade, ground) < READABLE && shade.lightness() > 0)
        shade.setHsl(shade.hslHue(), shade.hslSaturation(), shade.lightness() - 1);
    return shade.toRgb();
}

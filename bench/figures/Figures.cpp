/*
 * Prints the results as an aligned table, flushing each row so that it shows while later figures
 * are still being measured.
 */
#include "bench/figures/Figures.h"

namespace bench {

void printHeading()
{
    std::printf("%-44s %13s %13s %-26s %6s %6s\n", "figure", "measured", "reference", "", "ratio", "limit");
}

void print(const Figure &figure)
{
    // Judged unrounded: 1.504 against 1.5 prints as 1.50 but is missed.
    const double ratio = figure.value / figure.reference;
    std::printf("%-44s %9.2f %-3s %9.2f %-3s %-26s %6.2f %6.2f  %s\n", figure.name, figure.value, figure.unit,
                figure.reference, figure.unit, figure.referenceName, ratio, figure.limit,
                ratio <= figure.limit ? "reached" : "MISSED");
    std::fflush(stdout);
}

} // namespace bench

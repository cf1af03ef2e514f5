#pragma once

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace bench {

/// One frame at 60 Hz, in milliseconds like all times here.
constexpr double FRAME = 1000.0 / 60;

using Samples = std::vector<double>;

/// The steady clock is the same for all processes of a machine, so their stamps can be compared.
inline double stamp()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

inline double percentile(Samples samples, size_t percent)
{
    std::ranges::sort(samples);
    return samples.at((samples.size() * percent + 99) / 100 - 1);
}

inline double median(const Samples &samples)
{
    return percentile(samples, 50);
}

/// How a started program answers `vellune-bench`: one number a line.
inline void tell(double number)
{
    std::puts(QByteArray::number(number, 'f').constData());
    std::fflush(stdout);
}

/// Ends the run unless what is being measured has really happened.
inline void require(bool condition, const QString &failure)
{
    if (!condition)
        throw std::runtime_error(failure.toStdString());
}

} // namespace bench

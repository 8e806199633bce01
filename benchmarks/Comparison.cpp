/*
 * Times two callables against each other and prints one table row per figure, with a verdict that
 * a benchmark turns into its exit code. Compare takes the lowest average per call over the rounds,
 * and the Timing it returns goes to the Report overload that scales it and hands on to the one
 * with a unit.
 */
#include "Comparison.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace bench {
namespace {

double SecondsPerCall(const std::function<void()>& work, int calls)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

} // namespace

Timing Compare(const std::function<void()>& ours, const std::function<void()>& reference, int callsPerRound, int rounds)
{
    Timing best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int round = 0; round < rounds; ++round) {
        best.ours = std::min(best.ours, SecondsPerCall(ours, callsPerRound));
        best.reference = std::min(best.reference, SecondsPerCall(reference, callsPerRound));
    }
    return best;
}

bool Report(std::string_view name, Timing timing, double limit)
{
    // The reference alone picks the unit, so both columns share it: 0.0004 s against 0.002 s
    // prints as 400.000us and 2000.000us.
    const bool isShort = timing.reference < 1e-3;
    const double scale = isShort ? 1e6 : 1e3;
    return Report(name, timing.ours * scale, timing.reference * scale, isShort ? "us" : "ms", limit);
}

bool Report(std::string_view name, double ours, double reference, std::string_view unit, double limit)
{
    const double ratio = ours / reference;
    fmt::print("{:<28} {:>10.3f}{:<6} {:>10.3f}{:<6} {:>6.2f} {:>6.2f}\n", name, ours, unit, reference, unit, ratio,
               limit);
    // A reference of zero gives infinity or NaN, and neither passes a finite limit.
    return ratio <= limit;
}

bool Report(std::string_view name, int count, int limit)
{
    fmt::print("{:<28} {:>10}{:<6} {:>10}{:<6} {:>6} {:>6}\n", name, count, "", "-", "", count, limit);
    return count <= limit;
}

bool Report(std::string_view name, int count, int reference, int margin)
{
    fmt::print("{:<28} {:>10}{:<6} {:>10}{:<6} {:>6} {:>6}\n", name, count, "", reference, "", count,
               reference + margin);
    return count <= reference + margin;
}

} // namespace bench

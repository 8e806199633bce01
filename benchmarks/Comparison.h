#pragma once

#include <functional>
#include <string_view>

namespace bench {

/// Seconds that one call of each side takes.
struct Timing {
    double ours = 0;
    double reference = 0;
};

/// Times both sides in alternating rounds and keeps each one's best, so that a busy machine hurts neither alone.
Timing Compare(const std::function<void()>& ours, const std::function<void()>& reference, int callsPerRound,
               int rounds = 15);

/// Prints `name ours reference ratio limit`; false when the ratio is over the limit.
bool Report(std::string_view name, Timing timing, double limit);

/// The same for figures that are not times.
bool Report(std::string_view name, double ours, double reference, std::string_view unit, double limit);

/// The same for a count that has no reference: its ratio is the count itself.
bool Report(std::string_view name, int count, int limit);

/// The same for a count beside the reference's, which it may pass by no more than `margin`: its ratio is the count
/// itself and its limit the reference's count and the margin.
bool Report(std::string_view name, int count, int reference, int margin);

} // namespace bench

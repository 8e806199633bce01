#pragma once

#include <cmath>

namespace engine {

/// The nearest whole number, a half going to the even neighbour (`qRound` rounds it away from zero).
inline int RoundToInt(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace engine

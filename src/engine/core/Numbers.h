#pragma once

#include <QString>

#include <cmath>

namespace engine {

/// The nearest whole number, a half going to the even neighbour (`qRound` rounds it away from zero).
inline int RoundToInt(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

/// A whole amount with commas between thousands, "1,234,568"; rounded as `RoundToInt` does.
inline QString FormatN0(double value)
{
    const double whole = std::nearbyint(value);
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return whole < 0 ? '-' + digits : digits;
}

} // namespace engine

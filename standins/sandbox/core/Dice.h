#pragma once

#include <cstdint>
#include <random>

namespace sandbox {

/// Numbers that are the same for the same seeds, on every machine.
class Dice {
public:
    Dice(std::uint64_t seed, std::uint64_t subject)
        : m_engine(static_cast<std::uint32_t>(((seed ^ subject << 20 ^ subject) * 0x9E3779B97F4A7C15u) >> 33))
    {
    }

    int Between(int low, int high) { return low + static_cast<int>(m_engine() / 16 % (high - low + 1)); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    bool OneIn(int count) { return Between(1, count) == 1; }

    const auto& Pick(const auto& list) { return list[Between(0, static_cast<int>(std::size(list)) - 1)]; }

private:
    std::minstd_rand m_engine;
};

} // namespace sandbox

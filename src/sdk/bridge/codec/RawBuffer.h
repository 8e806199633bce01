#pragma once

#include <cstdint>
#include <vector>

namespace velk::foundation {

/// Bytes that cross as their length and the address of a block holding them alone.
struct RawBuffer {
    std::vector<std::uint8_t> bytes;
};

} // namespace velk::foundation

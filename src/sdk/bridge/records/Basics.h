#pragma once

#include <cstdint>

namespace velk::foundation {

/// A moment, counted from the Unix epoch.
struct Timestamp {
    std::int64_t seconds = 0;
    std::uint32_t nanosecond = 0;
};

// Native types with no content of their own.
struct ProtobufMessage {};
struct IService {};

} // namespace velk::foundation

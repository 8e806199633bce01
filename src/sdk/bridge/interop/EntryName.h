#pragma once

#include <cstddef>

namespace velk {

/// A string literal as a template argument.
template <std::size_t size>
struct EntryName {
    constexpr EntryName(const char (&literal)[size])
    {
        for (std::size_t i = 0; i < size; ++i)
            text[i] = literal[i];
    }

    char text[size]{};
};

} // namespace velk

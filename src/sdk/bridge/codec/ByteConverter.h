#pragma once

#include "sdk/bridge/Types.h"

#include <bit>
#include <cstddef>
#include <cstring>

/// Values that stand inline in a block. Nothing there is aligned, so they are copied, never dereferenced.
namespace velk::ByteConverter {

static_assert(std::endian::native == std::endian::little, "blocks are little-endian");
static_assert(sizeof(bool) == 1);

template <typename T>
concept Convertible = Primitive<T> || std::is_same_v<T, Block>;

template <Convertible T>
void ConvertObjectToBytes(T value, std::byte* bytes)
{
    std::memcpy(bytes, &value, sizeof value);
}

template <Convertible T>
T ConvertBytesToPrimitiveObject(const std::byte* bytes)
{
    if constexpr (std::is_same_v<T, bool>) {
        return *bytes != std::byte{0};
    } else {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
}

} // namespace velk::ByteConverter

#pragma once

#include "sdk/bridge/codec/BridgeAllocator.h"
#include "sdk/bridge/codec/Codec.h"
#include "sdk/bridge/interop/ObjectStore.h"

/// The codec on the program's side of the boundary.
namespace velk::MarshalUtility {

inline constexpr Handle InvalidHandle = 0;

struct ProgramSide {
    static void Allocate(std::int32_t size, Block* block) { BridgeAllocator::Allocate(size, block); }
    static void Deallocate(Block block) { BridgeAllocator::Deallocate(block); }

    /// A handle in a block gives a new wrapper, whether or not one lives.
    template <typename T>
    static ObjectRef<T> Refer(Handle handle)
    {
        return handle == InvalidHandle ? nullptr : ObjectStore::FromHandle<T>(handle);
    }
};

/// The value's block, which its receiver frees; null when the value is absent or cannot be written.
template <typename T>
Block Serialize(const T& value)
{
    return Codec<ProgramSide>::Write(value);
}

/// The value in the block, which is freed; absent when the block is null or malformed.
template <typename T>
Nullable<T> Deserialize(Block block)
{
    Nullable<T> value;
    Codec<ProgramSide>::Read(block, value);
    return value;
}

inline Handle GetHandle(const IHandle* object)
{
    return object ? object->GetHandle() : InvalidHandle;
}

} // namespace velk::MarshalUtility

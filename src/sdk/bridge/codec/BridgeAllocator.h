#pragma once

#include "sdk/bridge/Types.h"

/// The heap that both sides share, so that either can free the other's blocks. Safe on any thread.
namespace velk::BridgeAllocator {

using AllocateDelegate = std::int32_t (*)(std::int32_t numberOfBytes, Block* unmanagedPtr);
using DeallocateDelegate = void (*)(Block unmanagedPtr);

/// Hands the two functions below to the native side.
void Setup();

/// Returns `numberOfBytes`; or 0 and a null block, when memory is exhausted or nothing was asked for.
std::int32_t Allocate(std::int32_t numberOfBytes, Block* unmanagedPtr) noexcept;
void Deallocate(Block unmanagedPtr) noexcept;

/// Always -1: allocations are not counted.
std::int32_t GetNumberOfAllocations();

} // namespace velk::BridgeAllocator

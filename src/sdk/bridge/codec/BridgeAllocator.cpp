/*
 * Backs the shared heap with `malloc` and `free`, and registers both functions natively.
 */
#include "sdk/bridge/codec/BridgeAllocator.h"

#include "sdk/bridge/interop/Call.h"

#include <cstdlib>

namespace velk::BridgeAllocator {

void Setup()
{
    Call<"setAllocate">(&Allocate);
    Call<"setDeallocate">(&Deallocate);
}

// A negative size would turn huge as `size_t`, so -1 yields null and 0.
std::int32_t Allocate(std::int32_t numberOfBytes, Block* unmanagedPtr) noexcept
{
    *unmanagedPtr = numberOfBytes > 0 ? std::malloc(numberOfBytes) : nullptr;
    return *unmanagedPtr ? numberOfBytes : 0;
}

void Deallocate(Block unmanagedPtr) noexcept
{
    std::free(unmanagedPtr);
}

std::int32_t GetNumberOfAllocations()
{
    return -1;
}

} // namespace velk::BridgeAllocator

/*
 * Keeps the address and size of blocks passing through the wrapped malloc and free, so that tests
 * can count them, ask their sizes or make an allocation fail. Wrappers and queries share one
 * ledger, and its lock guards every access.
 */
#include "sdk/support/BlockLedger.h"

#include "sdk/bridge/interop/Immortal.h"

#include <map>
#include <mutex>

namespace {

struct Ledger {
    std::mutex lock;
    std::map<const void*, std::size_t> sizes;
    // Negative means that nothing is to fail. From 2, two allocations pass while it falls to 0;
    // the third gets null and leaves -1, so later ones pass again.
    int untilFailure = -1;
};

Ledger& theLedger()
{
    return velk::Immortal<Ledger>();
}

} // namespace

// The linker sends the program's own calls of malloc and free here. `new` is in the C++ library and passes by.
extern "C" {

void* __real_malloc(std::size_t size);
void __real_free(void* block);

void* __wrap_malloc(std::size_t size)
{
    const std::lock_guard lock(theLedger().lock);
    if (theLedger().untilFailure >= 0 && theLedger().untilFailure-- == 0)
        return nullptr;
    void* const block = __real_malloc(size);
    theLedger().sizes[block] = size;
    return block;
}

void __wrap_free(void* block)
{
    const std::lock_guard lock(theLedger().lock);
    theLedger().sizes.erase(block);
    __real_free(block);
}
}

namespace support::ledger {

std::size_t LiveBlocks()
{
    const std::lock_guard lock(theLedger().lock);
    return theLedger().sizes.size();
}

std::size_t SizeOf(const void* block)
{
    const std::lock_guard lock(theLedger().lock);
    const auto found = theLedger().sizes.find(block);
    return found == theLedger().sizes.end() ? 0 : found->second;
}

void FailAllocation(int successes)
{
    const std::lock_guard lock(theLedger().lock);
    theLedger().untilFailure = successes;
}

} // namespace support::ledger

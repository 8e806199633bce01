#pragma once

#include <cstddef>

/// Watches the bridge's heap, in a test program that links `trelm_sdk_testing`.
namespace support::ledger {

/// How many blocks are allocated now.
std::size_t LiveBlocks();

/// The size that a live block was allocated with; 0 for any other address.
std::size_t SizeOf(const void* block);

/// Lets `successes` allocations pass and fails the one after them.
void FailAllocation(int successes);

} // namespace support::ledger

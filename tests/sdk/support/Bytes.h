#pragma once

#include "sdk/bridge/Types.h"

#include <gmock/gmock.h>

#include <string_view>

/// Looks into the blocks that cross the boundary, in a test program that links `trelm_sdk_testing`.
namespace support {

/// Whether the block is live and holds exactly the pattern. The pattern is bytes in hex, `@` for an address that is
/// not null, `-` for a null one and `N*X` for N of any of these; `|` and spaces only help the eye.
testing::AssertionResult HasBytes(velk::Block block, std::string_view pattern);

/// The address that stands, unaligned, at the offset of a block.
velk::Block AddressAt(velk::Block block, std::size_t offset);

/// A new block holding the pattern, `@` taking the next of the addresses; as the native side would send it.
velk::Block MakeBlock(std::string_view pattern, std::initializer_list<velk::Block> addresses = {});

} // namespace support

/*
 * Turns a short text into a pattern and uses it both ways: to compare a live block with it, or to
 * build a new block from it. Both ways share the parser and the size calculation, and the real
 * size of a block comes from the ledger.
 */
#include "sdk/support/Bytes.h"

#include "sdk/bridge/codec/BridgeAllocator.h"
#include "sdk/support/BlockLedger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace support {
namespace {

constexpr std::size_t kAddress = sizeof(velk::Block);

/// One byte, or a whole address: -1 stands for any address but null.
using Pattern = std::vector<int>;
constexpr int kAnyAddress = -1;

// `3*00` splits at the star into a count of 3 and the byte `00`. A null address becomes plain zero
// bytes, while `@` stays a single element, because its bytes are not known here. Text that is not
// hex makes stoi throw.
Pattern Parse(std::string_view text)
{
    Pattern pattern;
    std::istringstream tokens{std::string(text)};
    for (std::string token; tokens >> token;) {
        const auto star = token.find('*');
        const std::size_t count = star == std::string::npos ? 1 : std::stoul(token.substr(0, star));
        const std::string unit = star == std::string::npos ? token : token.substr(star + 1);
        for (std::size_t i = 0; i < count; ++i) {
            if (unit == "@")
                pattern.push_back(kAnyAddress);
            else if (unit == "-")
                pattern.insert(pattern.end(), kAddress, 0);
            else if (unit != "|")
                pattern.push_back(std::stoi(unit, nullptr, 16));
        }
    }
    return pattern;
}

std::size_t SizeOf(const Pattern& pattern)
{
    // An address is one element but kAddress bytes. With addresses of eight bytes, `01 @` has 2
    // elements and 2 + 1 * 7 = 9 bytes.
    return pattern.size() + std::ranges::count(pattern, kAnyAddress) * (kAddress - 1);
}

std::string Hex(const std::uint8_t* bytes, std::size_t size)
{
    std::string hex;
    for (std::size_t i = 0; i < size; ++i)
        hex += fmt::format("{:02X} ", bytes[i]);
    return hex;
}

} // namespace

testing::AssertionResult HasBytes(velk::Block block, std::string_view text)
{
    const Pattern pattern = Parse(text);
    const std::size_t size = ledger::SizeOf(block);
    if (!block)
        return testing::AssertionFailure() << "the block is null";
    // The ledger gives 0 for a block already freed, so with a pattern that is not empty the check
    // ends here, before a byte is read.
    if (size != SizeOf(pattern))
        return testing::AssertionFailure() << "the block has " << size << " bytes, not " << SizeOf(pattern);
    const auto* const bytes = static_cast<const std::uint8_t*>(block);
    std::size_t offset = 0;
    for (const int expected : pattern) {
        const bool isSame = expected == kAnyAddress ? AddressAt(block, offset) != nullptr : bytes[offset] == expected;
        if (!isSame)
            return testing::AssertionFailure() << "they differ at offset " << offset << ": " << Hex(bytes, size);
        offset += expected == kAnyAddress ? kAddress : 1;
    }
    return testing::AssertionSuccess();
}

velk::Block AddressAt(velk::Block block, std::size_t offset)
{
    velk::Block address = nullptr;
    // Copied, because an odd offset would misalign a direct read through a pointer.
    std::memcpy(&address, static_cast<const std::byte*>(block) + offset, sizeof address);
    return address;
}

velk::Block MakeBlock(std::string_view text, std::initializer_list<velk::Block> addresses)
{
    const Pattern pattern = Parse(text);
    velk::Block block = nullptr;
    velk::BridgeAllocator::Allocate(static_cast<std::int32_t>(SizeOf(pattern)), &block);
    auto* cursor = static_cast<std::uint8_t*>(block);
    const velk::Block* address = addresses.begin();
    for (const int byte : pattern) {
        if (byte == kAnyAddress) {
            // Addresses are taken in order, so the caller must give one for each `@`.
            std::memcpy(cursor, address++, kAddress);
            cursor += kAddress;
        } else {
            *cursor++ = static_cast<std::uint8_t>(byte);
        }
    }
    return block;
}

} // namespace support

/*
 * Checks the exact memory layout in which identity messages cross, in both directions. Helpers
 * build blocks by hand or look into them without freeing, MarshalUtility writes and reads the real
 * ones, and the ledger tells block sizes and how many are still alive. A message is a row of
 * slots, one for each member, where 0 means absent; texts, lists and maps are blocks of their own
 * that begin with a four-byte count. Reading a tree back also frees it, so the tests read a
 * block's raw parts first and call ReadBack last.
 */
#include "native/core/Control.h"
#include "sdk/bridge/codec/MarshalUtility.h"
#include "sdk/identity/IdentityServiceService.h"
#include "sdk/support/SdkTest.h"

#include <cstring>

namespace velk::kivoid::grpc::model {
namespace {

using support::ledger::FailAllocation;
using support::ledger::LiveBlocks;
using support::ledger::SizeOf;

// A slot is as wide as a pointer. The plain numbers in the tests, such as 56, 392 and 52, count on
// 8 bytes.
constexpr std::size_t kSlot = sizeof(Block);

// Blocks by hand, as the library would make them.

Block NewBlock(std::size_t size)
{
    // Comes from the bridge's own allocator, because the reader gives the block back there.
    // Clearing it makes each slot absent until it is set.
    Block block = nullptr;
    BridgeAllocator::Allocate(static_cast<std::int32_t>(size), &block);
    std::memset(block, 0, size);
    return block;
}

Block TextBlock(std::string_view text)
{
    // Four bytes of count, then the bytes without a closing zero: "mail" takes 8 and an empty text
    // takes 4.
    const Block block = NewBlock(4 + text.size());
    const auto count = static_cast<std::int32_t>(text.size());
    std::memcpy(block, &count, 4);
    std::memcpy(static_cast<char*>(block) + 4, text.data(), text.size());
    return block;
}

Block SlotsBlock(const std::vector<Block>& slots, std::size_t offset = 0)
{
    // The parent takes over the blocks in its slots: reading it frees them too, so they must not
    // be put into a second parent. The offset leaves room for a count in front.
    const Block block = NewBlock(offset + slots.size() * kSlot);
    std::memcpy(static_cast<char*>(block) + offset, slots.data(), slots.size() * kSlot);
    return block;
}

/// A list of slots, or a map of key and value slots, after its count.
Block CountedBlock(std::int32_t count, const std::vector<Block>& slots)
{
    // The count is passed separately because a map counts pairs, not slots: 3 pairs are 6 slots,
    // which makes 4 + 6 * 8 = 52 bytes.
    const Block block = SlotsBlock(slots, 4);
    std::memcpy(block, &count, 4);
    return block;
}

// Reading a block in place, without freeing it.

Block SlotAt(Block block, std::size_t offset)
{
    // Copied byte by byte, since behind a four-byte count the slots lie at 4, 12, 20 and are not
    // aligned for a pointer.
    Block slot;
    std::memcpy(&slot, static_cast<const char*>(block) + offset, kSlot);
    return slot;
}

std::int32_t CountOf(Block block)
{
    std::int32_t count;
    std::memcpy(&count, block, 4);
    return count;
}

std::string TextOf(Block block)
{
    return {static_cast<const char*>(block) + 4, static_cast<std::size_t>(CountOf(block))};
}

/// Offsets of the slots that are not 0.
std::vector<std::size_t> SetSlots(Block block)
{
    // Steps from offset 0 in whole slots, so it suits the block of a message and not a list or map
    // with a count in front.
    std::vector<std::size_t> offsets;
    for (std::size_t offset = 0; offset < SizeOf(block); offset += kSlot) {
        if (SlotAt(block, offset))
            offsets.push_back(offset);
    }
    return offsets;
}

/// Frees a tree that the program wrote, by reading it back.
template <typename T>
Maybe<T> ReadBack(Block block)
{
    return MarshalUtility::Deserialize<T>(block);
}

using IdentityBlocksTest = support::SdkTest;

TEST_F(IdentityBlocksTest, AnAccountRequestCrossesAsSevenSlotsWithOnlyItsPidsSet)
{
    std::size_t size = 0;
    std::vector<std::size_t> setSlots;
    std::string pids;
    // Everything of interest is copied out inside the spy, as the request's blocks do not outlive
    // the call. Word 1 is the request, and offset 48 is its seventh slot, 6 * 8.
    native::control::SetSpy([&](std::string_view entry, std::span<const std::uint64_t> arguments) {
        if (entry.ends_with("_getPid")) {
            const auto request = reinterpret_cast<Block>(arguments[1]);
            size = SizeOf(request);
            setSlots = SetSlots(request);
            pids = TextOf(SlotAt(request, 48));
        }
    });
    support::Reports<GetPidResponse, foundation::Error> reports;
    IIdentityServiceService::createService(hub)->getPid(GetPidRequest{.pids = "42"}, reports, {});

    EXPECT_EQ(size, 56u);
    EXPECT_THAT(setSlots, testing::ElementsAre(48u));
    EXPECT_EQ(pids, "42");
    // The size and slots are known right after the call, but the answer needs the pump.
    Pump();
    EXPECT_EQ(reports.all.size(), 1u);
}

TEST_F(IdentityBlocksTest, AHandBuiltAccountIsReadSlotBySlotAndFreed)
{
    // One slot for each of the account's 49 members, so the block is 49 * 8 = 392 bytes. Slots not
    // filled below must be read as absent.
    std::vector<Block> slots(49, nullptr);
    slots[0] = TextBlock("mail");
    slots[6] = TextBlock("Grüße-Ærø-7"); // UTF-8 as it stands
    // A nested record is a block of slots in its parent's slot. Here its first text is present but
    // empty and its second absent, and the reader has to keep the two apart.
    slots[17] = SlotsBlock({TextBlock(""), nullptr});
    slots[48] = TextBlock("9021");
    const Block account = SlotsBlock(slots);
    ASSERT_EQ(SizeOf(account), 392u);

    const auto read = ReadBack<PidType>(account);

    ASSERT_TRUE(read);
    EXPECT_EQ(read->externalRefType, "mail");
    EXPECT_EQ(read->password, "Grüße-Ærø-7");
    EXPECT_EQ(read->linkedPersonaId, "9021");
    ASSERT_TRUE(read->extendStatus);
    EXPECT_EQ(read->extendStatus->inCompleteEmail, "");
    EXPECT_EQ(read->extendStatus->inCompletePhone, std::nullopt);
    EXPECT_EQ(read->externalRefValue, std::nullopt);
    EXPECT_EQ(read->dob, std::nullopt);
    // One read of the outer block freed the nested record and the texts as well.
    EXPECT_EQ(LiveBlocks(), 0u);
}

// Goes from the persona list through a persona and its properties down to a list of ids, with an
// empty list at the top and at the bottom.
TEST_F(IdentityBlocksTest, AFourDeepPersonaListKeepsEmptyApartFromAbsent)
{
    PidPersonas personas{
        .personaUri = std::vector<std::string>{},
        .persona = std::vector<PidPersonaType>{{
            .displayName = "",
            .personaProperties =
                PersonaPropertiesType{
                    .properties =
                        std::vector<PersonaPropertyType>{
                            {.personaIds = std::vector<std::string>{}, .category = "court", ._value = "left"}}},
            .nickName = "Kestrel",
        }}};

    const Block block = MarshalUtility::Serialize(personas);
    // Two members make two slots. The raw checks have to come before the read, which frees the
    // block.
    ASSERT_EQ(SizeOf(block), 2 * kSlot);
    EXPECT_EQ(SizeOf(SlotAt(block, 0)), 4u) << "an empty list is a count of 0";
    EXPECT_EQ(CountOf(SlotAt(block, 0)), 0);
    const auto read = ReadBack<PidPersonas>(block);

    ASSERT_TRUE(read && read->personaUri && read->persona && read->persona->size() == 1);
    EXPECT_TRUE(read->personaUri->empty());
    const auto& persona = read->persona->front();
    EXPECT_EQ(persona.displayName, "");
    EXPECT_EQ(persona.name, std::nullopt);
    EXPECT_EQ(persona.nickName, "Kestrel");
    EXPECT_FALSE(persona.extRef);
    ASSERT_TRUE(persona.personaProperties && persona.personaProperties->properties);
    EXPECT_EQ(persona.personaProperties->personaId, std::nullopt);
    const auto& property = persona.personaProperties->properties->front();
    ASSERT_TRUE(property.personaIds);
    EXPECT_TRUE(property.personaIds->empty());
    EXPECT_EQ(property.category, "court");
    EXPECT_EQ(property._value, "left");
    EXPECT_EQ(LiveBlocks(), 0u);
}

TEST_F(IdentityBlocksTest, TheMetadataMapCrossesInKeyOrderWhateverOrderItArrivesIn)
{
    // Given out of order, so that the sorted layout checked below cannot be an accident of the
    // input.
    const ShortenKeyData data{
        .metadata = std::map<std::string, std::string>{{"rink", "north"}, {"arena", "east"}, {"court", "south"}}};
    const Block block = MarshalUtility::Serialize(data);
    const Block map = SlotAt(block, 0);
    // 4 bytes of count and three pairs of 16. The keys are at 4, 20 and 36, each with its value 8
    // bytes further on.
    ASSERT_EQ(SizeOf(map), 52u);
    EXPECT_EQ(CountOf(map), 3);
    EXPECT_EQ(TextOf(SlotAt(map, 4)), "arena");
    EXPECT_EQ(TextOf(SlotAt(map, 12)), "east");
    EXPECT_EQ(TextOf(SlotAt(map, 20)), "court");
    EXPECT_EQ(TextOf(SlotAt(map, 36)), "rink");
    // The result is not needed; the call frees the block and all below it.
    ReadBack<ShortenKeyData>(block);

    // The outer block is the message with its single slot, and the map hangs in it. The reader may
    // not rely on sorted pairs, and an empty key is a key like others.
    const Block shuffled = SlotsBlock({CountedBlock(3, {TextBlock("rink"), TextBlock("north"), TextBlock("arena"),
                                                        TextBlock("east"), TextBlock(""), TextBlock("")})});
    const auto read = ReadBack<ShortenKeyData>(shuffled);

    ASSERT_TRUE(read && read->metadata);
    EXPECT_THAT(*read->metadata, testing::ElementsAre(testing::Pair("", ""), testing::Pair("arena", "east"),
                                                      testing::Pair("rink", "north")));
    EXPECT_EQ(LiveBlocks(), 0u);
}

TEST_F(IdentityBlocksTest, AMessageWithoutMembersCrossesAsNoBlockAndIsReadFromAnyBlock)
{
    EXPECT_EQ(MarshalUtility::Serialize(PostUserProfilePidResponse{}), nullptr);
    EXPECT_EQ(LiveBlocks(), 0u);

    // Without members only the block itself tells whether the message is there: null is read as
    // absent, and a block as present whatever it holds.
    EXPECT_FALSE(ReadBack<PostUserProfilePidResponse>(nullptr));
    EXPECT_TRUE(ReadBack<PostUserProfilePidResponse>(NewBlock(kSlot)));
    EXPECT_EQ(LiveBlocks(), 0u);
}

TEST_F(IdentityBlocksTest, ATextCrossesAsItsUtf8BytesAndEmptyStaysApartFromAbsent)
{
    struct Case {
        Text versionIdentity;
        std::size_t blockSize; // 0: the slot is 0
    };
    // The size counts bytes, not letters: the first letter of "Ωmega-2" takes two bytes in UTF-8,
    // so 8 bytes and the count make 12.
    for (const auto& [version, blockSize] : {Case{std::nullopt, 0}, Case{"", 4}, Case{"Ωmega-2", 12}}) {
        const Block block = MarshalUtility::Serialize(GetIndirectNamespacePidRequest{version});
        ASSERT_EQ(SizeOf(block), kSlot) << "a message with a member always has its block";
        EXPECT_EQ(SizeOf(SlotAt(block, 0)), blockSize);
        EXPECT_EQ(ReadBack<GetIndirectNamespacePidRequest>(block)->versionIdentity, version);
    }
    EXPECT_EQ(LiveBlocks(), 0u);
}

TEST_F(IdentityBlocksTest, AFailedAllocationWritesNothingAndLeavesNothing)
{
    const PutUserPhoneNumberRequest request{.versionIdentity = "3", .pids = "77", .content = PidType{.country = "NZ"}};

    // The number is how many allocations still succeed before one fails. With 0 the message's own
    // block is refused, so the result is null and no text may be left behind without a parent.
    FailAllocation(0);
    EXPECT_EQ(MarshalUtility::Serialize(request), nullptr);
    EXPECT_EQ(LiveBlocks(), 0u);

    FailAllocation(1); // the message's block, then not the first text
    const Block block = MarshalUtility::Serialize(request);
    ASSERT_NE(block, nullptr);
    // Only one allocation fails and the writing goes on: the version's slot stays 0, while pids
    // and content land in the fourth and fifth slots, offsets 24 and 32.
    EXPECT_THAT(SetSlots(block), testing::ElementsAre(3 * kSlot, 4 * kSlot));
    const auto read = ReadBack<PutUserPhoneNumberRequest>(block);
    // A text that could not be written is indistinguishable from an absent one, and the record
    // written after it is whole.
    EXPECT_EQ(read->versionIdentity, std::nullopt);
    EXPECT_EQ(read->content->country, "NZ");
    EXPECT_EQ(LiveBlocks(), 0u);
}

} // namespace
} // namespace velk::kivoid::grpc::model

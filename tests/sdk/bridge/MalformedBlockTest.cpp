/*
 * Hands the reader blocks built byte by byte that are damaged or carry unknown cases, then makes
 * the allocator refuse blocks while values are written. In the byte patterns, '@' takes the next
 * block from the list beside it and '-' is a null address; numbers have their lowest byte first.
 * Reading consumes a block together with its children, also when the read fails. The base fixture
 * therefore checks the ledger after each test, and a single block left over fails it.
 */
#include "sdk/bridge/Error.h"
#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/records/Common.h"
#include "sdk/bridge/records/Protobuf.h"
#include "sdk/foundation/IdentityService.h"
#include "sdk/support/BlockLedger.h"
#include "sdk/support/Bytes.h"

namespace velk {
namespace {

using support::HasBytes;
using support::MakeBlock;
namespace ledger = support::ledger;

// Makes a separate block that a pattern can point to with '@'; the read of the outer block then
// has to free it.
Block TextBlock(std::string_view text)
{
    return MarshalUtility::Serialize(Text(text));
}

/// What a block from the native side can hold that ours never would. Each leaves nothing allocated.
class MalformedBlock : public testing::Test {
protected:
    // Runs once the locals of the test body are gone, so what they owned no longer counts as live.
    ~MalformedBlock() override { EXPECT_EQ(ledger::LiveBlocks(), 0u); }
};

TEST_F(MalformedBlock, FailsItsReadAndFreesTheRest)
{
    // Each block breaks in another place: key 1 comes twice, the first of two elements is null, or
    // a text has length -1. In the second, "c" stands after the fault, so the reader has to go on
    // and free it although the result is already lost.
    const std::pair<const char*, Block> kBlocks[] = {
        {"a repeated key", MakeBlock("02 00 00 00 | 01 00 00 00 @ | 01 00 00 00 @", {TextBlock("a"), TextBlock("b")})},
        {"a null element", MakeBlock("02 00 00 00 | 01 00 00 00 - | 02 00 00 00 @", {TextBlock("c")})},
        {"a negative text count", MakeBlock("01 00 00 00 | 01 00 00 00 @", {MakeBlock("FF FF FF FF")})},
    };
    for (const auto& [name, block] : kBlocks) {
        SCOPED_TRACE(name);
        EXPECT_EQ((MarshalUtility::Deserialize<Map<std::int32_t, Text>>(block)), std::nullopt);
    }
    // The length here is -2 with one byte behind it. A negative length fails a text, whereas a
    // negative count of elements gives an empty collection in the next test.
    EXPECT_EQ(MarshalUtility::Deserialize<Text>(MakeBlock("FE FF FF FF 61")), std::nullopt);
    EXPECT_EQ(MarshalUtility::Deserialize<List<Text>>(MakeBlock("02 00 00 00 - @", {TextBlock("d")})), std::nullopt);
}

TEST_F(MalformedBlock, ANegativeCountIsAnEmptyCollection)
{
    // The two counts are -1 and -2147483648, both ends of the negative range.
    EXPECT_THAT(MarshalUtility::Deserialize<List<std::int32_t>>(MakeBlock("FF FF FF FF")),
                testing::Optional(testing::IsEmpty()));
    EXPECT_THAT((MarshalUtility::Deserialize<Map<std::int32_t, Text>>(MakeBlock("00 00 00 80"))),
                testing::Optional(testing::IsEmpty()));
}

TEST_F(MalformedBlock, StillReachesTheCallbackAsAnAbsentValue)
{
    std::vector<Map<std::int32_t, Text>> reports;
    const Token token = CallbackHelper::StoreCallback(
        Callback<Map<std::int32_t, Text>>([&](Map<std::int32_t, Text> map) { reports.push_back(std::move(map)); }));

    // The entry with key 5 has a null text, so the map fails, yet the callback still runs and gets
    // nullopt. The second call uses the same token, which must outlive the failure, and delivers
    // one entry.
    crossing::Thunk<Map<std::int32_t, Text>>(token, MakeBlock("01 00 00 00 | 05 00 00 00 -"));
    crossing::Thunk<Map<std::int32_t, Text>>(token, MakeBlock("01 00 00 00 | 05 00 00 00 @", {TextBlock("e")}));
    CallbackHelper::ReleaseHandle(token);

    EXPECT_THAT(reports, testing::ElementsAre(std::nullopt, testing::Optional(testing::SizeIs(1))));
}

TEST_F(MalformedBlock, CasesThatNameNoMemberAreKeptAndReadNothingMore)
{
    // The block ends after the four bytes of its case, so reading a member for case 7 would run
    // past its end.
    const auto value = MarshalUtility::Deserialize<foundation::protobuf::Value>(MakeBlock("07 00 00 00"));
    ASSERT_TRUE(value);
    EXPECT_EQ(static_cast<std::int32_t>(static_cast<foundation::protobuf::Value::KindCase>(value->kindCase)), 7);
    EXPECT_EQ(value->getNumberValue(), 0);

    // Case 2 selects the text, so getNext() gives "n" and the member that was not selected reads
    // as absent.
    const auto next =
        MarshalUtility::Deserialize<common::v1::StreamContinuation>(MakeBlock("02 00 00 00 @", {TextBlock("n")}));
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->hasNext());
    EXPECT_EQ(next->getNext(), "n");
    EXPECT_EQ(next->getStartFrom(), std::nullopt);
}

/// The heap refuses a block: whatever was written is freed, and nothing is written through a null address.
class FailedAllocation : public MalformedBlock {};

TEST_F(FailedAllocation, OfNothingAtAll)
{
    // Starts as a non-null address, so the null seen below must have been written by Allocate.
    Block block = &block;
    EXPECT_EQ(BridgeAllocator::Allocate(0, &block), 0);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(BridgeAllocator::GetNumberOfAllocations(), -1);
}

TEST_F(FailedAllocation, LeavesNoPartOfACollection)
{
    const List<Text> texts{{"a", "b", "c"}};
    // Three texts and their list take four blocks, so 0 to 3 successes put the refusal at each of
    // them in turn. With 2, for example, two blocks already exist when the third is refused, and
    // both have to be freed.
    for (int successes = 0; successes < 4; ++successes) {
        ledger::FailAllocation(successes);
        EXPECT_EQ(MarshalUtility::Serialize(texts), nullptr) << successes;
        EXPECT_EQ(ledger::LiveBlocks(), 0u);
    }
    ledger::FailAllocation(-1);
}

TEST_F(FailedAllocation, OfARecordsBlockWritesNothing)
{
    ledger::FailAllocation(0);
    EXPECT_EQ(MarshalUtility::Serialize(foundation::IIdentityService::TokenInfo{.accessToken = "t"}), nullptr);
    EXPECT_EQ(ledger::LiveBlocks(), 0u);
}

TEST_F(FailedAllocation, OfAMemberLeavesItsSlotNullAndTheRecordStanding)
{
    // The record's own block succeeds and the next one, for the domain, is refused. Only that one
    // allocation fails: the reason after it is written again.
    ledger::FailAllocation(1);
    const Block block = MarshalUtility::Serialize(foundation::Error{.domain = "d", .code = 4, .reason = "r"});
    ledger::FailAllocation(-1);
    // The slots are the refused domain, code 4, the reason, and a member that was never set.
    // Unlike a collection, a record is not given up for one lost member.
    EXPECT_TRUE(HasBytes(block, "- 04 00 00 00 @ -"));
    EXPECT_EQ(MarshalUtility::Deserialize<foundation::Error>(block)->reason, "r");
}

} // namespace
} // namespace velk

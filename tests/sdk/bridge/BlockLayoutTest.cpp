#include "sdk/bridge/Error.h"
#include "sdk/bridge/Hub.h"
#include "sdk/bridge/codec/MarshalUtility.h"
#include "sdk/bridge/records/Common.h"
#include "sdk/bridge/records/RetryPolicy.h"
#include "sdk/foundation/IdentityService.h"
#include "sdk/foundation/LoggingService.h"
#include "sdk/foundation/network/ClientContext.h"
#include "sdk/foundation/network/RateLimitService.h"
#include "sdk/foundation/persistence/PersistenceContainer.h"
#include "sdk/support/BlockLedger.h"
#include "sdk/support/Bytes.h"

#include <functional>

namespace velk {
namespace {

using namespace foundation;
using support::AddressAt;
using support::HasBytes;

/// A value, and the bytes of the block that it is written to.
struct Layout {
    std::string name;
    std::function<Block()> write;
    std::function<void(Block)> readBack; // frees the block and all below it
    std::string bytes;
};

template <typename T>
Layout Of(std::string name, T value, std::string bytes)
{
    return {std::move(name), [value] { return MarshalUtility::Serialize(value); },
            [](Block block) { MarshalUtility::Deserialize<T>(block); }, std::move(bytes)};
}

IIdentityService::TokenInfo FlaggedToken()
{
    IIdentityService::TokenInfo token;
    token.anonymous = true;
    token.isUnderage = true;
    token.telemetryId = "t";
    return token;
}

grpc::v1::RetryPolicy FullRetryPolicy()
{
    grpc::v1::RetryPolicy policy;
    policy.setMaxRetries(5);
    policy.setInitialBackoff(protobuf::Duration{1, 0});
    policy.setMaxBackoff(protobuf::Duration{30, 0});
    policy.setBackoffMultiplier(2.0f);
    policy.setGrpcLayer(grpc::v1::RetryPolicy::GrpcLayer{{{14}}});
    return policy;
}

template <typename T = protobuf::Value, typename Change>
T ValueOf(Change change)
{
    T value;
    change(value);
    return value;
}

const Layout kLayouts[] = {
    Of<Text>("a text of two characters beyond ASCII", "é€", "05 00 00 00 C3 A9 E2 82 AC"),
    Of<Text>("a text", "abc", "03 00 00 00 61 62 63"),
    Of<Text>("the empty text", "", "00 00 00 00"),
    Of<List<std::int32_t>>("a list of numbers", {{1, 2, 3}}, "03 00 00 00 | 01 00 00 00 02 00 00 00 03 00 00 00"),
    Of<List<std::int32_t>>("an empty list", std::vector<std::int32_t>{}, "00 00 00 00"),
    Of<Map<std::int32_t, Text>>("a map from numbers to texts", {{{42, "z"}}}, "01 00 00 00 | 2A 00 00 00 @"),
    Of<Pair<bool, Text>>("a pair of a flag and a text", {{true, "x"}}, "01 @"),
    Of<HubConfig>("a new hub configuration", {}, "5*- 4*00 - 4*00 00"),
    Of<HubConfig>(
        "a hub configuration",
        {.autoReconnectWexnetIntervalInSeconds = 7, .clientIndex = 2, .disableEnvironmentDetectionAutoStart = true},
        "5*- 07 00 00 00 | - 02 00 00 00 01"),
    Of<Error>("an error without reason or cause", {.domain = "d", .code = 3}, "@ 03 00 00 00 - -"),
    Of<Error>("an error with a cause", {.code = 0xFFFFFFFF, .cause = std::make_shared<Error>()}, "- FF FF FF FF - @"),
    Of<IIdentityService::TokenInfo>("a new token", {}, "154*00"),
    Of<IIdentityService::TokenInfo>("a token's flags, and the unaligned address after them", FlaggedToken(),
                                    "96*00 01 01 @ 48*00"),
    Of<IIdentityService::TokenInfo>("a token with no authenticators", {.authenticators = {{}}}, "146*00 @"),
    Of<IIdentityService::PersonaInfo>("a visible persona", {.visible = true, .status = "s"}, "7*- 01 @ 5*-"),
    Of<IIdentityService::BasePersonaInfo>("a new base persona", {}, "6*-"),
    Of<IIdentityService::GetAuthCodeRequest>("an auth code request", {.userIndex = 1}, "01 00 00 00 4*-"),
    Of<IIdentityService::GetAuthCodeResponse>("an auth code response", {.userIndex = 1}, "- 01 00 00 00"),
    Of<grpc::v1::RetryPolicy>("a new retry policy", {}, "20*00"),
    Of<grpc::v1::RetryPolicy>("a retry policy with a multiplier alone",
                              ValueOf<grpc::v1::RetryPolicy>([](auto& p) { p.setBackoffMultiplier(2.0f); }),
                              "12*00 | 04 00 00 00 00 00 00 40 | 00 00 00 00"),
    Of<grpc::v1::RetryPolicy>("a full retry policy", FullRetryPolicy(),
                              "01 00 00 00 05 00 00 00 | 02 00 00 00 @ | 03 00 00 00 @ | 04 00 00 00 00 00 00 40 | "
                              "05 00 00 00 @"),
    Of<grpc::v1::RetryPolicy>("a retry policy whose duration is null",
                              ValueOf<grpc::v1::RetryPolicy>([](auto& p) { p.setInitialBackoff(std::nullopt); }),
                              "00 00 00 00 | 02 00 00 00 - | 12*00"),
    Of<protobuf::DoubleValue>("a double", {1.5}, "00 00 00 00 00 00 F8 3F"),
    Of<protobuf::BoolValue>("a flag", {true}, "01"),
    Of<protobuf::Value>("a value with no kind", {}, "00 00 00 00"),
    Of<protobuf::Value>("a number value", ValueOf([](auto& v) { v.setNumberValue(2.5); }),
                        "02 00 00 00 00 00 00 00 00 00 04 40"),
    Of<protobuf::Value>("a flag value", ValueOf([](auto& v) { v.setBoolValue(true); }), "04 00 00 00 01"),
    Of<protobuf::Value>("a text value set after a number", ValueOf([](auto& v) {
                            v.setNumberValue(1);
                            v.setStringValue("s");
                        }),
                        "03 00 00 00 @"),
    Of<protobuf::Value>("a kind that names no member", ValueOf([](auto& v) { v.kindCase = {}; }), "00 00 00 00"),
    Of<protobuf::Duration>("a duration", {90, 500}, "5A 00 00 00 00 00 00 00 F4 01 00 00"),
    Of<rpc::Status>("a status", {.code = 5, .details = std::vector<protobuf::Any>{}}, "05 00 00 00 - @"),
    Of<ClientContext>("a new client context", {}, "- 4*00 00 4*00 - -"),
    Of<ClientContext>("a client context asking for raw data", {.requestRawData = true, .streamOpenTimeoutSeconds = 30},
                      "- 4*00 01 1E 00 00 00 - -"),
    Of<GrpcCompressionOption>("an unspecified compression", {.algorithm = GrpcCompressionAlgorithm::UNSPECIFIED},
                              "FF FF FF FF 8*00"),
    Of<CacheConfig>("a new cache configuration", {}, "00 00 00 00 00 00 80 3F"),
    Of<ClientContext::FifoCacheOptions>("cache options", {.isHighPriority = true}, "00 01"),
    Of<ILoggingService::LogMessage>("a log message", {.level = ILoggingService::LogLevel::WARN, .timestamp = {{}}},
                                    "08 - - @"),
    Of<RateLimit>("a rate limit with nothing nested", {.remaining = 3, .isActive = true},
                  "00 00 00 00 - 03 00 00 00 00 00 00 00 - 01"),
    Of<RateLimitQuota>("a quota with no policies", {.policies = std::vector<RateLimitQuotaPolicy>{}}, "4*00 @"),
    Of<IPersistenceContainer::ContainerDetails>(
        "container details", {.encryption = IPersistenceContainer::Encryption::DEFAULT}, "- 00 00 00 00 01 00 00 00"),
    Of<common::v1::PageToken>("a page token at an offset",
                              ValueOf<common::v1::PageToken>([](auto& t) { t.setPageOffset(40); }),
                              "01 00 00 00 28 00 00 00"),
    Of<common::v1::PageToken>("a page token with a descriptor set after an offset",
                              ValueOf<common::v1::PageToken>([](auto& t) {
                                  t.setPageOffset(40);
                                  t.setPageDescriptor("p");
                              }),
                              "02 00 00 00 @"),
    Of<common::v1::ErrorDetail>("an error detail", {.code = -1}, "- FF FF FF FF - -"),
    Of<common::v1::TimeZoneOffset>("a time zone offset", {-5, 4294967295u}, "FB FF FF FF FF FF FF FF"),
    Of<RawBuffer>("a buffer", {{1, 2, 3}}, "03 00 00 00 @"),
    Of<RawBuffer>("an empty buffer", {}, "00 00 00 00 -"),
};

class BlockLayout : public testing::Test {
protected:
    ~BlockLayout() override { EXPECT_EQ(support::ledger::LiveBlocks(), 0u); }
};

TEST_F(BlockLayout, EachKindIsWrittenAsItsBytes)
{
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const Block block = layout.write();
        EXPECT_TRUE(HasBytes(block, layout.bytes));
        layout.readBack(block);
    }
}

TEST(ByteConverter, WritesPrimitivesLittleEndianAndReadsAnyNonZeroFlagAsTrue)
{
    const auto bytesOf = [](auto value) {
        std::vector<std::byte> bytes(sizeof value);
        ByteConverter::ConvertObjectToBytes(value, bytes.data());
        return bytes;
    };
    EXPECT_EQ(bytesOf(std::int32_t{1}), (std::vector{std::byte{1}, std::byte{0}, std::byte{0}, std::byte{0}}));
    EXPECT_EQ(bytesOf(true), std::vector{std::byte{1}});
    EXPECT_EQ(bytesOf(u'A'), (std::vector{std::byte{0x41}, std::byte{0}}));
    const std::byte two{2};
    EXPECT_TRUE(ByteConverter::ConvertBytesToPrimitiveObject<bool>(&two));
}

TEST_F(BlockLayout, NestedBlocksHangFromTheirSlots)
{
    const Block map = MarshalUtility::Serialize(Map<std::int32_t, Text>{{{42, "z"}}});
    EXPECT_TRUE(HasBytes(AddressAt(map, 8), "01 00 00 00 7A"));
    MarshalUtility::Deserialize<Map<std::int32_t, Text>>(map);

    const Block buffer = MarshalUtility::Serialize(RawBuffer{{1, 2, 3}});
    EXPECT_TRUE(HasBytes(AddressAt(buffer, 4), "01 02 03"));
    EXPECT_EQ(MarshalUtility::Deserialize<RawBuffer>(buffer)->bytes, (std::vector<std::uint8_t>{1, 2, 3}));

    const Block error = MarshalUtility::Serialize(Error{.cause = std::make_shared<Error>(Error{.code = 9})});
    EXPECT_TRUE(HasBytes(AddressAt(error, 20), "- 09 00 00 00 - -"));
    EXPECT_EQ(MarshalUtility::Deserialize<Error>(error)->cause->code, 9u);

    ClientContext context;
    context.metaData.emplace()["trace"];
    const Block withMetaData = MarshalUtility::Serialize(context);
    const Block metaData = AddressAt(withMetaData, 0);
    EXPECT_TRUE(HasBytes(metaData, "01 00 00 00 @ @"));
    EXPECT_TRUE(HasBytes(AddressAt(metaData, 12), "00 00 00 00"));
    EXPECT_THAT(MarshalUtility::Deserialize<ClientContext>(withMetaData)->metaData->GetValues("trace"),
                testing::IsEmpty());

    const Block status = MarshalUtility::Serialize(rpc::Status{.details = std::vector<protobuf::Any>{}});
    EXPECT_TRUE(HasBytes(AddressAt(status, 12), "00 00 00 00"));
    MarshalUtility::Deserialize<rpc::Status>(status);
}

TEST_F(BlockLayout, AbsentValuesAndRecordsWithoutMembersHaveNoBlock)
{
    EXPECT_EQ(MarshalUtility::Serialize(Text()), nullptr);
    EXPECT_EQ(MarshalUtility::Serialize(List<Text>()), nullptr);
    EXPECT_EQ(MarshalUtility::Serialize(protobuf::Empty{}), nullptr);
    EXPECT_EQ(MarshalUtility::Serialize(ProtobufMessage{}), nullptr);
    EXPECT_EQ(MarshalUtility::Serialize(Maybe<HubConfig>()), nullptr);
    EXPECT_FALSE(MarshalUtility::Deserialize<HubConfig>(nullptr));
}

TEST_F(BlockLayout, OneAbsentElementMakesTheWholeCollectionAbsent)
{
    EXPECT_EQ(MarshalUtility::Serialize(List<Text>{{"a", std::nullopt, "c"}}), nullptr);
    EXPECT_EQ(MarshalUtility::Serialize(Map<std::string, Text>{{{"k", std::nullopt}}}), nullptr);
    EXPECT_EQ(MarshalUtility::Serialize(Pair<Text, Text>{{"a", std::nullopt}}), nullptr);
}

// Read into a record that held values, a block must leave none of them: absent, empty and shorter ones included.
TEST_F(BlockLayout, ReadingIntoAnExistingValueKeepsNothingOfIt)
{
    using ProgramCodec = Codec<MarshalUtility::ProgramSide>;
    Error error{.domain = "old", .code = 7, .reason = "old", .cause = std::make_shared<Error>()};
    EXPECT_TRUE(ProgramCodec::Read(MarshalUtility::Serialize(Error{.reason = ""}), error));
    EXPECT_EQ(error.domain, std::nullopt);
    EXPECT_EQ(error.code, 0u);
    EXPECT_EQ(error.reason, "");
    EXPECT_EQ(error.cause, nullptr);

    std::vector<std::string> list{"old", "older"};
    EXPECT_TRUE(ProgramCodec::Read(MarshalUtility::Serialize(std::vector<std::string>{"new"}), list));
    EXPECT_EQ(list, std::vector<std::string>{"new"});

    std::string text = "old";
    EXPECT_FALSE(ProgramCodec::Read(nullptr, text));
    EXPECT_EQ(text, "");
}

} // namespace
} // namespace velk

/*
 * Defines plain records and enums with fixed numbers. Where a record offers a choice, a `OneOf`
 * field holds one alternative and a nested enum names which, with `kNotSet` as 0 for no choice.
 * The paging and streaming records carry a size by value and a position as a `Maybe`, so the
 * position can be absent. The v1 and v2 namespaces each have a `PlayerId`, and the two are
 * unrelated types.
 */
#pragma once

#include "sdk/bridge/Types.h"
#include "sdk/bridge/codec/OneOf.h"

/// Identifiers, error details, paging and stream positions that the publisher's services have in common.
namespace velk::common::v1 {

enum class PlayerIdType : std::int32_t {
    PLAYER_ID_TYPE_UNSPECIFIED = 0,
    PLAYER_ID_TYPE_USER = 1,
    PLAYER_ID_TYPE_PERSONA = 2,
    PLAYER_ID_TYPE_CUSTOM = 3,
};

enum class DevicePlatform : std::int32_t {
    DEVICE_PLATFORM_UNSPECIFIED = 0,
    DEVICE_PLATFORM_PC = 1,
    DEVICE_PLATFORM_MAC = 2,
    DEVICE_PLATFORM_XBOX_360 = 3,
    DEVICE_PLATFORM_XBOX_ONE = 4,
    DEVICE_PLATFORM_XBSX = 5,
    DEVICE_PLATFORM_PS3 = 6,
    DEVICE_PLATFORM_PS4 = 7,
    DEVICE_PLATFORM_PS5 = 8,
    DEVICE_PLATFORM_SWITCH = 9,
    DEVICE_PLATFORM_IOS = 10,
    DEVICE_PLATFORM_ANDROID = 11,
    // No enumerator has 12, so the explicit number matters: counting on from the line before would
    // give 12.
    DEVICE_PLATFORM_WEB = 13,
};

enum class ServicePlatform : std::int32_t {
    SERVICE_PLATFORM_UNSPECIFIED = 0,
    SERVICE_PLATFORM_TESSEL = 1,
    SERVICE_PLATFORM_XBOX = 2,
    SERVICE_PLATFORM_PSN = 3,
    SERVICE_PLATFORM_SWITCH = 4,
    SERVICE_PLATFORM_STEAM = 5,
    SERVICE_PLATFORM_EPIC = 6,
    SERVICE_PLATFORM_DISCORD = 8,
    SERVICE_PLATFORM_AMAZON = 9,
    SERVICE_PLATFORM_FACEBOOK = 10,
    SERVICE_PLATFORM_APPLE = 11,
    SERVICE_PLATFORM_ANDROID = 12,
};

// The numbers run in blocks: 10001 to 10010 for invalid input, 20001 to 20003 for access tokens
// and scope, 30001 for too many attempts.
enum class VelkCommonError : std::int32_t {
    VELK_COMMON_ERROR_UNSPECIFIED = 0,
    VELK_COMMON_ERROR_GENERIC = 1,
    VELK_COMMON_ERROR_INVALID_DEVICE_PLATFORM_ID = 10001,
    VELK_COMMON_ERROR_INVALID_CLIENT_ID = 10002,
    VELK_COMMON_ERROR_INVALID_PRODUCT_ID = 10003,
    VELK_COMMON_ERROR_INVALID_PLAYER_ID = 10004,
    VELK_COMMON_ERROR_INVALID_PERSONA_ID = 10005,
    VELK_COMMON_ERROR_INVALID_PLAYER_NETWORK_ID = 10006,
    VELK_COMMON_ERROR_INVALID_SOCIAL_NETWORK_ID = 10007,
    VELK_COMMON_ERROR_INVALID_LANGUAGE_TAG = 10008,
    VELK_COMMON_ERROR_INVALID_PAGE_DESCRIPTOR = 10009,
    VELK_COMMON_ERROR_INVALID_TIME_ZONE_OFFSET = 10010,
    VELK_COMMON_ERROR_INVALID_ACCESS_TOKEN = 20001,
    VELK_COMMON_ERROR_ACCESS_TOKEN_EXPIRED = 20002,
    VELK_COMMON_ERROR_INSUFFICIENT_SCOPE = 20003,
    VELK_COMMON_ERROR_TOO_MANY_ATTEMPTS = 30001,
};

struct DevicePlatformId {
    Text id;
};

struct DeviceTypeId {
    Text id;
};

struct PlatformId {
    Text id;
};

struct PlayerNetworkId {
    Text id;
};

struct ProductId {
    Text id;
};

struct SocialNetworkId {
    Text id;
};

struct PlayerId {
    // Empty braces give 0, which is `PLAYER_ID_TYPE_UNSPECIFIED`.
    PlayerIdType type{};
    Text id;
};

struct LanguageTag {
    Text tag;
};

struct TimeZoneOffset {
    std::int32_t hours = 0;
    std::uint32_t minutes = 0;
};

struct ErrorDetail {
    Text domain;
    std::int32_t code = 0;
    Text reason;
    // A record can't contain itself by value, so the cause sits behind a pointer; null, the
    // default, ends the chain.
    std::shared_ptr<ErrorDetail> cause;
};

struct PageToken {
    enum class StartPointCase : std::int32_t { kNotSet, kPageOffset, kPageDescriptor };

    // The types follow the order of the cases: `kPageOffset` (1) goes with the integer,
    // `kPageDescriptor` (2) with the text. Reorder one list and the other must follow.
    OneOf<StartPointCase::kPageOffset, std::int32_t, Text> startPointCase;

    VELK_ONE_OF_MEMBER(startPointCase, PageOffset);
    VELK_ONE_OF_MEMBER(startPointCase, PageDescriptor);
};

struct PageInfo {
    std::int32_t pageSize = 0;
    Maybe<PageToken> pageToken;
};

struct StreamContinuation {
    enum class TokenCase : std::int32_t { kNotSet, kStartFrom, kNext };

    // Both alternatives are `Text`, so only the case tells a starting point from a next token.
    OneOf<TokenCase::kStartFrom, Text, Text> tokenCase;

    VELK_ONE_OF_MEMBER(tokenCase, StartFrom);
    VELK_ONE_OF_MEMBER(tokenCase, Next);
};

struct StreamInfo {
    std::int32_t batchSize = 0;
    Maybe<StreamContinuation> streamContinuation;
};

} // namespace velk::common::v1

namespace velk::common::v2 {

struct PersonaId {
    Text id;
};

struct PlayerId {
    Text id;
};

} // namespace velk::common::v2

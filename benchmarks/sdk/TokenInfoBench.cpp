// Writing and reading a token record through the codec, against code written by hand for the same blocks.
#include "Comparison.h"
#include "sdk/bridge/codec/MarshalUtility.h"
#include "sdk/foundation/IdentityService.h"

#include <cstdlib>
#include <cstring>

namespace {

using TokenInfo = velk::foundation::IIdentityService::TokenInfo;
using velk::Text;

// Sets all sixteen texts and two authenticators, so each run writes and reads every field, and no
// text takes the null path. The 600-character access token is by far the longest text.
TokenInfo SampleToken()
{
    return {.accessToken = std::string(600, 'a'),
            .accessTokenType = "Bearer",
            .clientId = "trelm-companion",
            .productId = "trelm",
            .scope = "basic.identity offline signin",
            .expirationTime = 1767000000,
            .issueTime = 1766996400,
            .pidId = "1000123456789",
            .pidType = "NUCLEUS",
            .userId = "1000123456789",
            .personaId = "2000987654321",
            .gameStatePersonaId = "2000987654321",
            .anonymous = false,
            .isUnderage = false,
            .telemetryId = "tel-5f3a",
            .ipGeoCountryCode = "NZ",
            .userCountryCode = "NZ",
            .deviceId = "4d6f6e6b-6579-4000-8000-000000000001",
            .ageGroup = "ADULT",
            .playerNetworkId = "pc",
            .authenticators = {{{"mail", "1000123456789"}, {"pc", "1000123456790"}}}};
}

// The hand-written side: the same layout, field by field.

using Byte = unsigned char;

// Copies the bytes and moves the caller's cursor past them. The copy is needed because the layout
// has no padding: after the two flags the next pointer lies at offset 98, which is not a multiple
// of 8. The type of the argument decides how many bytes are written.
template <typename T>
void Put(Byte*& cursor, const T& value)
{
    std::memcpy(cursor, &value, sizeof value);
    cursor += sizeof value;
}

// The counterpart of Put. The caller has to name the type, and its size must equal what was
// written there, or every later field is read from the wrong place.
template <typename T>
T Take(const Byte*& cursor)
{
    T value;
    std::memcpy(&value, cursor, sizeof value);
    cursor += sizeof value;
    return value;
}

// Writes a pointer to a separate block: a 32-bit length, then the characters with no terminator.
// "pc" becomes 6 bytes, the length 2 and two characters. A missing text is a null pointer, while
// an empty one is a block with length 0, so the two stay distinct.
void PutText(Byte*& cursor, const Text& text)
{
    Byte* block = nullptr;
    if (text) {
        const auto size = static_cast<std::int32_t>(text->size());
        block = static_cast<Byte*>(std::malloc(sizeof size + text->size()));
        std::memcpy(block, &size, sizeof size);
        std::memcpy(block + sizeof size, text->data(), text->size());
    }
    Put(cursor, block);
}

// Frees the text's block after copying it, so a written record can be read only once.
Text TakeText(const Byte*& cursor)
{
    Byte* const block = Take<Byte*>(cursor);
    if (!block)
        return std::nullopt;
    const auto size = *reinterpret_cast<const std::int32_t*>(block);
    std::string text(reinterpret_cast<const char*>(block) + 4, size);
    std::free(block);
    return text;
}

// The caller owns the returned block and all blocks it points to, and ReadByHand frees them. The
// sample takes 24 allocations: the record, its 16 texts, the list, two authenticator records and
// their four texts.
void* WriteByHand(const TokenInfo& token)
{
    // With 8-byte pointers: 16 texts take 128 bytes, the two times 16, the two flags 2 and the
    // list pointer 8, which makes 154. A new field has to be added to this sum.
    auto* const block = static_cast<Byte*>(std::malloc(154));
    Byte* cursor = block;
    for (const Text* text :
         {&token.accessToken, &token.accessTokenType, &token.clientId, &token.productId, &token.scope})
        PutText(cursor, *text);
    Put(cursor, token.expirationTime);
    Put(cursor, token.issueTime);
    for (const Text* text : {&token.pidId, &token.pidType, &token.userId, &token.personaId, &token.gameStatePersonaId})
        PutText(cursor, *text);
    Put(cursor, token.anonymous);
    Put(cursor, token.isUnderage);
    for (const Text* text : {&token.telemetryId, &token.ipGeoCountryCode, &token.userCountryCode, &token.deviceId,
                             &token.ageGroup, &token.playerNetworkId})
        PutText(cursor, *text);
    // The list must be present, as it is in the sample; unlike a text, it has no null form here.
    const auto& authenticators = *token.authenticators;
    const auto count = static_cast<std::int32_t>(authenticators.size());
    // A 4-byte count, then one 8-byte pointer for each record: 20 bytes for the sample's two.
    auto* const list = static_cast<Byte*>(std::malloc(4 + authenticators.size() * 8));
    Byte* element = list;
    Put(element, count);
    for (const auto& authenticator : authenticators) {
        // Room for two text pointers.
        auto* const record = static_cast<Byte*>(std::malloc(16));
        Byte* field = record;
        PutText(field, authenticator.type);
        PutText(field, authenticator.pidId);
        Put(element, record);
    }
    Put(cursor, list);
    return block;
}

// Takes the fields in exactly the order in which WriteByHand put them, since nothing in the block
// marks where a field begins. It consumes the block, which must not be used afterwards.
TokenInfo ReadByHand(void* block)
{
    TokenInfo token;
    const Byte* cursor = static_cast<const Byte*>(block);
    for (Text* text : {&token.accessToken, &token.accessTokenType, &token.clientId, &token.productId, &token.scope})
        *text = TakeText(cursor);
    token.expirationTime = Take<std::int64_t>(cursor);
    token.issueTime = Take<std::int64_t>(cursor);
    for (Text* text : {&token.pidId, &token.pidType, &token.userId, &token.personaId, &token.gameStatePersonaId})
        *text = TakeText(cursor);
    // Read as a byte and compared, because copying a value other than 0 or 1 into a bool would be
    // undefined.
    token.anonymous = Take<Byte>(cursor) != 0;
    token.isUnderage = Take<Byte>(cursor) != 0;
    for (Text* text : {&token.telemetryId, &token.ipGeoCountryCode, &token.userCountryCode, &token.deviceId,
                       &token.ageGroup, &token.playerNetworkId})
        *text = TakeText(cursor);
    // Kept beside the moving element cursor, because free needs the start of the list.
    Byte* const list = Take<Byte*>(cursor);
    const Byte* element = list;
    // Makes the list present even when the count is 0.
    auto& authenticators = token.authenticators.emplace();
    for (auto count = Take<std::int32_t>(element); count > 0; --count) {
        Byte* const record = Take<Byte*>(element);
        const Byte* field = record;
        auto& authenticator = authenticators.emplace_back();
        authenticator.type = TakeText(field);
        authenticator.pidId = TakeText(field);
        std::free(record);
    }
    // The list and the record go last, since the pointers to everything freed before were read
    // from them.
    std::free(list);
    std::free(block);
    return token;
}

} // namespace

int main()
{
    const TokenInfo token = SampleToken();
    // Adds up a length from every result, 600 for each read, and is tested at the end, so that the
    // compiler cannot drop the work being timed.
    std::size_t sink = 0;
    const bench::Timing timing = bench::Compare(
        [&] {
            const auto read = velk::MarshalUtility::Deserialize<TokenInfo>(velk::MarshalUtility::Serialize(token));
            sink += read->accessToken->size();
        },
        [&] { sink += ReadByHand(WriteByHand(token)).accessToken->size(); }, 20000);
    const bool isWithin = bench::Report("sdk-token-info", timing, 1.5);
    return isWithin && sink > 0 ? 0 : 1;
}

/*
 * Issues and checks tokens without storing them. A token is its claim, a dot and an HMAC of the
 * claim, so `Subject` checks one by signing the claim again and comparing. The key is drawn once
 * per run, so tokens from an earlier run are refused.
 */
#include "sandbox/account/Tokens.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace sandbox::tokens {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Base64Url(std::string_view bytes)
{
    // Encoding writes four characters for every three bytes begun, plus a closing null. A digest
    // of 32 bytes gives 32 / 3 * 4 + 5 = 45, which is exactly 44 and the null.
    std::vector<unsigned char> base64(bytes.size() / 3 * 4 + 5);
    const auto length = EVP_EncodeBlock(base64.data(), Bytes(bytes), static_cast<int>(bytes.size()));
    // Cutting at the first "=" drops the padding: a digest's 44 characters become 43.
    std::string text(base64.begin(), std::find(base64.begin(), base64.begin() + length, '='));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string Base64Url(const Digest& digest)
{
    return Base64Url({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

/// Drawn when the sandbox starts and known to nobody else, so that no client can make a token, secret or not.
const Digest& SigningKey()
{
    static const Digest key = [] {
        Digest drawn;
        if (RAND_bytes(drawn.data(), static_cast<int>(drawn.size())) != 1)
            throw std::runtime_error("there is no source of randomness for the signing key");
        return drawn;
    }();
    return key;
}

std::string Signed(std::string_view claim)
{
    Digest digest;
    HMAC(EVP_sha256(), SigningKey().data(), static_cast<int>(SigningKey().size()), Bytes(claim), claim.size(),
         digest.data(), nullptr);
    return fmt::format("{}.{}", claim, Base64Url(digest));
}

} // namespace

std::string Issue(std::string_view kind, std::string_view subject)
{
    return Signed(fmt::format("{}.{}.{}", kind, subject, Random()));
}

std::optional<std::string> Subject(std::string_view kind, std::string_view token)
{
    // Neither the signature nor the random part contains a dot, so cutting at the last dot works
    // even for a subject with dots. With kind "k", "k.cards.9f.SIG" gives the claim "k.cards.9f",
    // then "k.cards", then "cards". A token without a dot is its own claim and never equals its
    // signed form.
    const auto claim = token.substr(0, token.rfind('.'));
    if (!claim.starts_with(fmt::format("{}.", kind)) || Signed(claim) != token)
        return std::nullopt;
    return std::string(claim.substr(0, claim.rfind('.')).substr(kind.size() + 1));
}

// Without a random part the result is the same for an account throughout a run, as
// `GameTokenOwner` needs. The doubled braces are fmt's escapes: key "cards" gives {"sub":"cards"}.
std::string IssueGameToken(std::string_view accountKey)
{
    return Signed(Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." +
                  Base64Url(fmt::format(R"({{"sub":"{}"}})", accountKey)));
}

// Twelve bytes become 24 hex digits, which need no escaping in an address.
std::string Random()
{
    std::array<unsigned char, 12> bytes;
    RAND_bytes(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Unpadded, as the S256 method defines it, so the result can be compared directly with the
// challenge a client sent.
std::string Challenge(std::string_view verifier)
{
    Digest digest;
    SHA256(Bytes(verifier), verifier.size(), digest.data());
    return Base64Url(digest);
}

} // namespace sandbox::tokens

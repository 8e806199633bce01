#pragma once

#include "sdk/bridge/Hub.h"
#include "sdk/bridge/records/Basics.h"

namespace velk::foundation {

enum class RateLimitScope : std::uint32_t { RATE_LIMIT_SCOPE_API, RATE_LIMIT_SCOPE_SERVICE };

struct RateLimitQuotaPolicy {
    std::uint32_t quota = 0;
    std::uint32_t timeWindow = 0;
    Map<std::string, Text> comments;
};

struct RateLimitQuota {
    std::uint32_t expiringLimit = 0;
    List<RateLimitQuotaPolicy> policies;
};

struct RateLimit {
    RateLimitScope scope{};
    Maybe<RateLimitQuota> quota;
    std::uint32_t remaining = 0;
    std::uint32_t reset = 0;
    Maybe<Timestamp> expiry;
    bool isActive = false;
};

struct RateLimitError {
    enum class Code : std::uint32_t { RATE_LIMITED };

    Maybe<RateLimit> rateLimit;
};

/// The request limits that apply to each target.
class IRateLimitService : public Wrapper<"velk_foundation_IRateLimitService_destroy"> {
public:
    using Wrapper::Wrapper;

    Maybe<RateLimit> getRateLimit(const Text& targetId) const;
    Maybe<RateLimit> getActiveRateLimit(const Text& targetId) const;
    void setRateLimit(const Text& targetId, const Maybe<RateLimit>& rateLimit);
};

namespace RateLimitService {
std::shared_ptr<IRateLimitService> getService(const std::shared_ptr<IHub>& hub);
} // namespace RateLimitService

} // namespace velk::foundation

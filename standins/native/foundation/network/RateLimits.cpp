#include "native/core/Entry.h"
#include "sdk/foundation/network/RateLimitService.h"

namespace native {
namespace {

using velk::foundation::RateLimit;

/// A hub's rate limits, by target. Nothing here imposes them: they are what the program set.
struct RateLimits : Object {
    using Object::Object;

    std::map<std::string, RateLimit> byTarget;
};

Maybe<RateLimit> Find(const RateLimits& self, const std::string& targetId)
{
    const auto found = self.byTarget.find(targetId);
    return found == self.byTarget.end() ? Maybe<RateLimit>() : found->second;
}

} // namespace

VELK_ENTRY(velk_foundation_IHub_getRateLimitService, ServiceGetter<RateLimits>);
VELK_ENTRY(velk_foundation_RateLimitService_getService, ServiceGetter<RateLimits>);

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IRateLimitService_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<RateLimits>);
ENTRY(getRateLimit, [](RateLimits& self, const std::string& targetId) { return Find(self, targetId); });
ENTRY(getActiveRateLimit, [](RateLimits& self, const std::string& targetId) {
    Maybe<RateLimit> limit = Find(self, targetId);
    return limit && limit->isActive ? limit : std::nullopt;
});
ENTRY(setRateLimit, [](RateLimits& self, const std::string& targetId, Maybe<RateLimit> limit) {
    if (limit)
        self.byTarget[targetId] = std::move(*limit);
    else
        self.byTarget.erase(targetId);
});

} // namespace native

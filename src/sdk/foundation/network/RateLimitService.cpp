#include "sdk/foundation/network/RateLimitService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

Maybe<RateLimit> IRateLimitService::getRateLimit(const Text& targetId) const
{
    return Call<"velk_foundation_IRateLimitService_getRateLimit", RateLimit>(m_handle, targetId);
}

Maybe<RateLimit> IRateLimitService::getActiveRateLimit(const Text& targetId) const
{
    return Call<"velk_foundation_IRateLimitService_getActiveRateLimit", RateLimit>(m_handle, targetId);
}

void IRateLimitService::setRateLimit(const Text& targetId, const Maybe<RateLimit>& rateLimit)
{
    Call<"velk_foundation_IRateLimitService_setRateLimit">(m_handle, targetId, rateLimit);
}

std::shared_ptr<IRateLimitService> RateLimitService::getService(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_RateLimitService_getService", IRateLimitService>(hub);
}

} // namespace velk::foundation

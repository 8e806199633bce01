/*
 * Looks up the domain text of each error family through its own native entry. Nothing is cached
 * here, so a caller that matches many errors may keep the result.
 */
#include "sdk/bridge/Error.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

Text FoundationError::getDomain()
{
    return Call<"velk_foundation_FoundationError_getDomain", Text>();
}

Text GrpcStatusError::getDomain()
{
    return Call<"velk_foundation_GrpcStatusError_getDomain", Text>();
}

Text SocketError::getDomain()
{
    return Call<"velk_foundation_SocketError_getDomain", Text>();
}

Text HttpError::getDomain()
{
    return Call<"velk_foundation_HttpError_getDomain", Text>();
}

Text SslError::getDomain()
{
    return Call<"velk_foundation_SslError_getDomain", Text>();
}

} // namespace velk::foundation

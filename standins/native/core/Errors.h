#pragma once

#include "sdk/bridge/Error.h"

namespace native {

using velk::foundation::Error;
using Code = velk::foundation::FoundationError::Code;

// The domain of each family of errors.
inline constexpr char kFoundationDomain[] = "velk.foundation";
inline constexpr char kGrpcStatusDomain[] = "velk.grpc.status";
inline constexpr char kSocketDomain[] = "velk.socket";
inline constexpr char kHttpDomain[] = "velk.http";
inline constexpr char kSslDomain[] = "velk.ssl";

template <typename AnyCode>
Error MakeError(const char* domain, AnyCode code, std::string reason)
{
    return {domain, static_cast<std::uint32_t>(code), std::move(reason)};
}

inline Error MakeError(Code code, std::string reason)
{
    return MakeError(kFoundationDomain, code, std::move(reason));
}

/// Ends an entry's body with an error, which reaches the caller by the entry's result or its callback.
struct Failure {
    explicit Failure(Error value) : error(std::move(value)) {}
    Failure(Code code, std::string reason) : error(MakeError(code, std::move(reason))) {}

    Error error;
};

} // namespace native

#pragma once

#include "sdk/bridge/Error.h"

namespace native {

using velk::foundation::Error;
using Code = velk::foundation::FoundationError::Code;

inline constexpr const char* kFoundationDomain = "velk.foundation";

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

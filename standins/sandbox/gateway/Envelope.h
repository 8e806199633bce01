#pragma once

#include "sandbox/core/Service.h"
#include "sandbox/gateway/Commands.h"

/// The forms in which the gateway answers.
namespace sandbox::envelope {

inline constexpr std::int64_t kSystemError = 0x40010000;
inline constexpr std::int64_t kCommandNotFound = 0x40030000;
inline constexpr std::int64_t kSessionExpired = 0x40040000;
inline constexpr std::int64_t kInvalidToken = 0xE0001;

/// The record in its envelope, or bare for an export.
Reply Success(const CommandInfo& command, Json record);
Reply NoRecord();
Reply Refused(const CommandInfo& command, const std::string& message, Time now, Json record);
Reply Failure(const GatewayError& error);
Reply SessionExpired();

} // namespace sandbox::envelope

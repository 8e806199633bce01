#pragma once

#include "native/core/Hub.h"
#include "sdk/authentication/AgeComplianceService.h"

namespace native {

/// The age of each of a hub's users, as they or a sign-in gave it.
struct Ages : Object {
    using Info = velk::authentication::AgeComplianceService::UserAgeInfo;

    using Object::Object;

    /// "1995-04-26" as 19950426; 0 for anything else.
    static std::int64_t DateNumber(const std::string& text);

    std::map<std::uint32_t, Info> infos;
};

} // namespace native

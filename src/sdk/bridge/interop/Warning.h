#pragma once

#include <functional>
#include <string>

namespace velk {

/// Reports a misuse of the bridge that it can carry on from. Safe on any thread.
void Warn(const std::string& line);

/// Sends the warnings somewhere other than standard error; an empty sink restores that.
void SetWarningSink(std::function<void(const std::string&)> sink);

} // namespace velk

#pragma once

#include "sdk/bridge/Error.h"
#include "sdk/foundation/ApplicationLifecycleService.h"

#include <functional>
#include <span>
#include <string_view>

/// What a test that links VelkFoundation can do to the three libraries. Entries go by their full names.
namespace native::control {

/// Makes the entry's next call fail with the error, in place of doing its work.
void FailNext(const std::string& entry, velk::foundation::Error error);

/// Sees each call before its blocks are read: one word for each C argument. It must not call the SDK.
using Spy = std::function<void(std::string_view entry, std::span<const std::uint64_t> arguments)>;
void SetSpy(Spy spy);

/// Raises a life-cycle event in every hub, with the attributes that `getEventAttribute` then gives.
void RaiseLifecycleEvent(velk::foundation::IApplicationLifecycleService::Event event,
                         std::map<std::string, std::string> attributes = {});

/// How many objects the program could still name by handle.
std::size_t LiveObjects();

/// Called by every entry; gives the error that it is to fail with.
velk::Maybe<velk::foundation::Error> OnCall(std::string_view entry, std::span<const std::uint64_t> arguments);

} // namespace native::control

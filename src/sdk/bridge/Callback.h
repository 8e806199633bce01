#pragma once

#include "sdk/bridge/interop/Wrapper.h"

#include <functional>

namespace velk {

/// What an asynchronous operation reports to: an action over its results, and the group that it is pumped with.
///
/// Records arrive as `Maybe` and wrappers as `shared_ptr`; an absent `Error` means success. The action runs inside
/// `IHub::invokeCallbacks`, may call the SDK or drop wrappers, and what it throws comes out of that call.
template <typename... Results>
struct Callback {
    using Function = std::function<void(Nullable<Results>...)>;

    Callback() = default;

    template <std::convertible_to<Function> Callable>
    Callback(Callable action, std::uint32_t groupId = 0) : Action(std::move(action)), GroupId(groupId)
    {
    }

    Function Action;
    std::uint32_t GroupId = 0;
};

} // namespace velk

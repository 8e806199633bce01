/*
 * Keeps one process-wide map from tokens to callbacks under one mutex, and gives the native side
 * the function that takes a token out again. Pin enters a callback under a new token, and Pinned
 * returns a shared owner, so a callback that is released while it runs lives until its caller lets
 * go. Whether one counts as awaited is settled when it is pinned, by the scopes then open on that
 * thread.
 */
#include "sdk/bridge/interop/CallbackHelper.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/interop/Immortal.h"

#include <algorithm>
#include <unordered_map>

namespace velk::CallbackHelper {
namespace {

struct PinnedCallback {
    std::shared_ptr<void> callback;
    const std::type_info* type;
    bool isListener = false;
};

thread_local int t_listenerScopes = 0;

/// No callback may end under the lock: what it captured can call the SDK as it goes.
struct Registry {
    std::mutex lock;
    std::unordered_map<Token, PinnedCallback> sHandlePtrs;
    Token lastToken = 0; // never reused, so a stale token finds nothing
};

Registry& registry()
{
    return Immortal<Registry>();
}

} // namespace

void Setup()
{
    Call<"CallbackHelper_setReleaseHandle">(&ReleaseHandle);
}

Token Pin(std::shared_ptr<void> callback, const std::type_info& type)
{
    const std::lock_guard lock(registry().lock);
    const Token token = ++registry().lastToken;
    registry().sHandlePtrs.emplace(token, PinnedCallback{std::move(callback), &type, t_listenerScopes > 0});
    return token;
}

std::shared_ptr<void> Pinned(Token token, const std::type_info& type)
{
    const std::lock_guard lock(registry().lock);
    const auto found = registry().sHandlePtrs.find(token);
    // The type is compared here because FindCallback casts without a check of its own.
    return found != registry().sHandlePtrs.end() && *found->second.type == type ? found->second.callback : nullptr;
}

void ReleaseHandle(Token token) noexcept
{
    std::unique_lock lock(registry().lock);
    auto released = registry().sHandlePtrs.extract(token);
    lock.unlock();
    // Reached without the lock, since outside any frame DropLater lets the callback go at once,
    // and what it captured may come back to this registry.
    if (released)
        CallFrame::DropLater(std::move(released.mapped().callback));
    else
        Warn("Could not find handlePtr '" + std::to_string(token) + "' in handle set.");
}

void ReleaseHandles()
{
    std::unique_lock lock(registry().lock);
    // Moved into a local that outlives the unlock, so the callbacks end at the closing brace.
    const auto released = std::exchange(registry().sHandlePtrs, {});
    lock.unlock();
}

std::size_t PinnedCount()
{
    const std::lock_guard lock(registry().lock);
    return registry().sHandlePtrs.size();
}

ListenerScope::ListenerScope()
{
    ++t_listenerScopes;
}

ListenerScope::~ListenerScope()
{
    --t_listenerScopes;
}

std::size_t AwaitedCount()
{
    const std::lock_guard lock(registry().lock);
    return static_cast<std::size_t>(
        std::ranges::count_if(registry().sHandlePtrs, [](const auto& pinned) { return !pinned.second.isListener; }));
}

} // namespace velk::CallbackHelper

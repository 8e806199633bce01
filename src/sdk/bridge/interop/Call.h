#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/codec/MarshalUtility.h"
#include "sdk/bridge/interop/CallFrame.h"
#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/bridge/interop/EntrySignatures.h"
#include "sdk/bridge/interop/Warning.h"

#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace velk {
namespace crossing {

/// How a `T` crosses as an argument or a result. Texts, records and collections: as a block. The rules, who frees
/// what and the table of entries' C signatures that each call is checked against: docs/binding.md.
template <typename T>
struct Form {
    using Wire = Block;
    static Wire Send(const T& value) { return MarshalUtility::Serialize(value); }
    static Nullable<T> Receive(Wire block) { return MarshalUtility::Deserialize<T>(block); }
};

template <Primitive T>
struct Form<T> {
    using Wire = CallForm<T>;
    static Wire Send(T value) { return value; }
    static T Receive(Wire value) { return static_cast<T>(value); }
};

template <typename Function>
requires std::is_function_v<Function>
struct Form<Function*> {
    using Wire = Function*;
    static Wire Send(Function* function) { return function; }
};

template <NativeBacked T>
struct Form<T> {
    using Wire = Handle;
    static std::shared_ptr<T> Receive(Wire handle) { return ObjectStore::GetOrCreate<T>(handle); }
};

template <NativeBacked T>
struct Form<std::shared_ptr<T>> {
    using Wire = Handle;
    static Wire Send(const std::shared_ptr<T>& object) { return MarshalUtility::GetHandle(object.get()); }
};

/// The function through which the native side reports to a `Callback<Results...>`.
template <typename... Results>
void Thunk(Token token, typename Form<Results>::Wire... wire) noexcept
{
    CallFrame::Contain([&] {
        // Read first, so that the blocks are freed whatever becomes of the report.
        std::tuple<Nullable<Results>...> results{Form<Results>::Receive(wire)...};
        const auto callback = CallbackHelper::FindCallback<Callback<Results...>>(token);
        if (callback && callback->Action)
            std::apply(callback->Action, std::move(results));
        else
            Warn("Dropped a result for handlePtr '" + std::to_string(token) + "', which has no action.");
    });
}

template <typename T>
std::tuple<typename Form<T>::Wire> Send(const T& value)
{
    return {Form<T>::Send(value)};
}

/// Bytes take two places: the address of a raw block holding them alone (0 when there are none), then their count.
/// The count is always that of the block, so the native side can read no further than what was written.
inline std::tuple<Block, std::int32_t> Send(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("a buffer of " + std::to_string(bytes.size()) + " bytes cannot cross");
    const auto size = static_cast<std::int32_t>(bytes.size());
    Block block = nullptr;
    if (size > 0)
        MarshalUtility::ProgramSide::Allocate(size, &block);
    if (!block)
        return {nullptr, 0}; // none, or no memory for them: a count beside no block would be read from nowhere
    std::memcpy(block, bytes.data(), bytes.size());
    return {block, size};
}

/// A callback takes three places, wherever it stands among the arguments.
template <typename... Results>
std::tuple<void (*)(), std::uint32_t, Token> Send(const Callback<Results...>& callback)
{
    return {reinterpret_cast<void (*)()>(&Thunk<Results...>), callback.GroupId,
            CallbackHelper::StoreCallback(callback)};
}

template <typename T>
void RequireAction(const T& argument, const NativeEntry& entry)
{
    if constexpr (kIsInstance<T, Callback>) {
        if (!argument.Action)
            throw std::invalid_argument(std::string(entry.Name()) + " needs a callback");
    }
}

template <typename Result, typename... Wire>
Result Invoke(void* address, const std::tuple<Wire...>& arguments)
{
    return std::apply(reinterpret_cast<Result (*)(Wire...)>(address), arguments);
}

/// Braces, unlike a function call, convert the arguments in their order.
template <typename... Pieces>
struct InOrder {
    InOrder(Pieces... pieces) : arguments(std::tuple_cat(pieces...)) {}
    decltype(std::tuple_cat(std::declval<Pieces>()...)) arguments;
};

template <typename Result>
struct ResultWire {
    using Type = typename Form<Result>::Wire;
};

template <>
struct ResultWire<void> {
    using Type = void;
};

template <typename Result, typename WireTuple>
struct FunctionOf;

template <typename Result, typename... Wire>
struct FunctionOf<Result, std::tuple<Wire...>> {
    using Type = signatures::CFunction<Result, Wire...>;
};

/// The C function that a call with these types makes.
template <typename Result, typename... Arguments>
using CallSignature = typename FunctionOf<typename ResultWire<Result>::Type,
                                          decltype(std::tuple_cat(Send(std::declval<const Arguments&>())...))>::Type;

/// A wrapper's class lock spans the entry and the look-up, so the object cannot be destroyed between the two.
template <typename Result>
std::unique_lock<std::recursive_mutex> LockClassOf()
{
    if constexpr (NativeBacked<Result>)
        return std::unique_lock(Result::GetHandleLock());
    else
        return {};
}

} // namespace crossing

/// Calls a native entry, converting the arguments and the result by their types.
///
/// Throws before anything crosses when the entry is missing (`MissingEntry`) or a callback has no action
/// (`std::invalid_argument`); and afterwards whatever an action threw while the entry ran.
template <typename Result = void, typename... Arguments>
Nullable<Result> Call(NativeEntry& entry, const Arguments&... arguments)
{
    (crossing::RequireAction(arguments, entry), ...);
    void* const address = entry.Address();
    CallFrame frame;
    const crossing::InOrder<decltype(crossing::Send(arguments))...> wire{crossing::Send(arguments)...};
    if constexpr (std::is_void_v<Result>) {
        crossing::Invoke<void>(address, wire.arguments);
        frame.Rethrow();
    } else {
        using Form = crossing::Form<Result>;
        const auto lock = crossing::LockClassOf<Result>();
        auto result = Form::Receive(crossing::Invoke<typename Form::Wire>(address, wire.arguments));
        frame.Rethrow();
        return result;
    }
}

template <EntryName name, typename Result = void, typename... Arguments>
Nullable<Result> Call(const Arguments&... arguments)
{
    static_assert(signatures::kMatches<name, crossing::CallSignature<Result, Arguments...>>,
                  "the call's types do not make the entry's C signature");
    return Call<Result>(nativeEntry<name>, arguments...);
}

/// Makes a wrapper under a fresh handle, and has the entry make the native object under it.
template <EntryName name, NativeBacked T, typename... Arguments>
std::shared_ptr<T> Create(const Arguments&... arguments)
{
    nativeEntry<name>.Address(); // without the entry, no wrapper is made that would need destroying
    auto object = ObjectStore::WithFreshHandle<T>();
    Call<name, std::int32_t>(object, arguments...);
    return object;
}

} // namespace velk

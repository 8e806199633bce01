#pragma once

#include "native/core/Control.h"
#include "native/core/Reply.h"
#include "sdk/bridge/interop/EntrySignatures.h"

#include <array>
#include <vector>

/// Exports a C function that converts its arguments, takes the `Lock` and runs the lambda.
///
///     VELK_ENTRY(velk_foundation_IIdentityService_setAccessToken, [](Identity& self, Text token, uint32_t user)
///     {...});
///
/// The C signature follows from the lambda's types by the rules of docs/binding.md, and the build checks it against
/// the entry's row in `sdk/bridge/interop/EntrySignatures.h`. A call that fails, throws or is failed by a test reports
/// its error through its `Maybe<Error>` result and each of its `Reply`s; any other result is zero.
///
/// The name is exported as an indirect function, which lets a template's instance stand behind it.
#define VELK_ENTRY(name, ...)                                                                                          \
    namespace {                                                                                                        \
    constexpr auto name##_body = __VA_ARGS__;                                                                          \
    }                                                                                                                  \
    extern "C" {                                                                                                       \
    __attribute__((no_sanitize("address", "thread", "undefined"),                                                      \
                   used)) static ::native::entry::Function name##_locate()                                             \
    {                                                                                                                  \
        using Body = std::remove_const_t<decltype(name##_body)>;                                                       \
        constexpr auto exported = &::native::entry::Adapter<Body>::template Exported<#name, Body>;                     \
        static_assert(::velk::signatures::kMatches<#name, ::velk::signatures::CFunctionOf<decltype(exported)>>,        \
                      "the lambda's types do not make the entry's C signature");                                       \
        return reinterpret_cast<::native::entry::Function>(exported);                                                  \
    }                                                                                                                  \
    void name() __attribute__((ifunc(#name "_locate")));                                                               \
    }                                                                                                                  \
    static_assert(true)

namespace native::entry {

using Function = void (*)();

/// One argument of a call, whatever its type: all that cross are integers or addresses.
using Word = std::uint64_t;

template <typename T>
Word ToWord(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<Word>(value);
    else
        return static_cast<Word>(value);
}

/// How a lambda's parameter crosses (`Wire`) and is held while the lambda runs (`Held`).
template <typename T>
struct Parameter {
    using Wire = std::tuple<Block>;
    using Held = T;

    static Held Take(const Word*& word)
    {
        T value{};
        Codec::Read(reinterpret_cast<Block>(*word++), value);
        return value;
    }
};

template <velk::Primitive T>
struct Parameter<T> {
    using Wire = std::tuple<velk::CallForm<T>>;
    using Held = T;
    static Held Take(const Word*& word) { return static_cast<T>(*word++); }
};

template <typename T>
struct Parameter<T*> {
    using Wire = std::tuple<T*>;
    using Held = T*;
    static Held Take(const Word*& word) { return reinterpret_cast<T*>(*word++); }
};

template <ObjectPointer T>
struct Parameter<T> {
    using Wire = std::tuple<Handle>;
    using Held = T;
    static Held Take(const Word*& word) { return Find<typename T::element_type>(static_cast<Handle>(*word++)); }
};

/// Bytes that the program passed as a raw block beside their count.
struct RawBlock {
    std::vector<std::uint8_t> bytes;
};

template <>
struct Parameter<RawBlock> {
    using Wire = std::tuple<Block, std::int32_t>;
    using Held = RawBlock;

    static Held Take(const Word*& word)
    {
        word += 2;
        auto* const block = reinterpret_cast<std::uint8_t*>(word[-2]);
        const auto size = static_cast<std::int32_t>(word[-1]);
        RawBlock held;
        if (block && size > 0)
            held.bytes.assign(block, block + size);
        if (block)
            Program::Deallocate(block);
        return held;
    }
};

/// An object that the call cannot do without, and the handle that named it.
template <typename T>
struct Required {
    std::shared_ptr<T> object;
    Handle handle = 0;
};

template <std::derived_from<Object> T>
struct Parameter<T> {
    using Wire = std::tuple<Handle>;
    using Held = Required<T>;

    static Held Take(const Word*& word)
    {
        const auto handle = static_cast<Handle>(*word);
        return {Parameter<std::shared_ptr<T>>::Take(word), handle};
    }
};

template <typename... Values>
struct Parameter<Reply<Values...>> {
    using Wire = std::tuple<void (*)(), std::uint32_t, Token>;
    using Held = Reply<Values...>;

    static Held Take(const Word*& word)
    {
        word += 3;
        return {reinterpret_cast<void (*)()>(word[-3]), static_cast<std::uint32_t>(word[-2]), word[-1]};
    }
};

/// A call's arguments pass through here, in order, before the lambda runs: the objects give the hub.
struct Preparation {
    Hub* hub = nullptr;
    bool isComplete = true;
    Hub* formerHub = nullptr; // of the first required object that is gone

    void operator()(const auto&) {}

    template <typename T>
    void operator()(const Required<T>& argument)
    {
        isComplete &= argument.object != nullptr;
        if (!hub && argument.object)
            hub = argument.object->OwningHub();
        if (!argument.object && !formerHub)
            formerHub = FormerHub(argument.handle);
    }

    /// A call on an object that is gone still fails through a pump, or its caller would wait for ever: the pump of
    /// the hub that the object had, while that is open, as that is the one its caller pumps.
    Hub* Deliverer() const
    {
        if (hub || isComplete)
            return hub;
        return formerHub ? formerHub : NewestOpenHub();
    }
};

/// Then the callbacks learn whose pump delivers them.
struct Attachment {
    Hub& hub;

    void operator()(const auto&) {}

    template <typename... Values>
    void operator()(const Reply<Values...>& reply)
    {
        reply.Attach(hub);
    }
};

template <typename T>
decltype(auto) Pass(T& held)
{
    if constexpr (velk::kIsInstance<T, Required>)
        return *held.object;
    else if constexpr (velk::kIsInstance<T, Reply>)
        return T(held); // ours is still needed if the lambda throws
    else
        return std::move(held);
}

/// Tells a callback of the call's failure.
template <typename T>
void TryFail(const T& held, const Error& error)
{
    if constexpr (velk::kIsInstance<T, Reply>)
        held.Fail(error);
}

/// The exception in flight as an error.
Error CurrentError();

template <typename Result, typename WireTuple, typename... Parameters>
struct Signature;

template <typename Result, typename... Wires, typename... Parameters>
struct Signature<Result, std::tuple<Wires...>, Parameters...> {
    template <velk::EntryName name, typename Body>
    static auto Exported(Wires... wires) noexcept
    {
        const std::array<Word, sizeof...(Wires)> words{ToWord(wires)...};
        const Lock lock;
        const auto call = [](typename Parameter<Parameters>::Held&... held) -> Result { return Body{}(Pass(held)...); };
        if constexpr (std::is_void_v<Result>)
            Run(name.text, words, call);
        else
            return ToWire(Run(name.text, words, call));
    }

    static Result Run(const char* name, std::span<const Word> words,
                      Result (*call)(typename Parameter<Parameters>::Held&...))
    {
        const Maybe<Error> fault = control::OnCall(name, words);
        [[maybe_unused]] const Word* word = words.data();
        std::tuple<typename Parameter<Parameters>::Held...> arguments{Parameter<Parameters>::Take(word)...};
        try {
            Preparation preparation;
            std::apply([&](const auto&... held) { (preparation(held), ...); }, arguments);
            if (Hub* const hub = preparation.Deliverer())
                std::apply([&](const auto&... held) { (Attachment{*hub}(held), ...); }, arguments);
            if (!preparation.isComplete)
                throw Failure(Code::NOT_AVAILABLE, "The handle names no such object");
            if (fault)
                throw Failure(*fault);
            return std::apply(call, arguments);
        } catch (...) {
            // Every callback hears of it, also beside an error that the entry returns, and one without an error
            // value hears nothing but empty values.
            const Error error = CurrentError();
            std::apply([&](const auto&... held) { (TryFail(held, error), ...); }, arguments);
            if constexpr (std::is_same_v<Result, Maybe<Error>>)
                return error;
            else
                return Result();
        }
    }
};

template <typename Body>
struct Adapter : Adapter<decltype(&Body::operator())> {
};

template <typename Body, typename Result, typename... Parameters>
struct Adapter<Result (Body::*)(Parameters...) const>
    : Signature<Result,
                decltype(std::tuple_cat(std::declval<typename Parameter<std::remove_cvref_t<Parameters>>::Wire>()...)),
                std::remove_cvref_t<Parameters>...> {
};

} // namespace native::entry

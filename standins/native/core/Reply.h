#pragma once

#include "native/core/Errors.h"
#include "native/core/Hub.h"

#include <tuple>

namespace native {

template <typename T>
concept ObjectPointer = velk::kIsInstance<T, std::shared_ptr> && std::is_base_of_v<Object, typename T::element_type>;

template <typename T>
concept MaybeEmptyRecord = velk::kIsInstance<T, std::optional> && std::is_empty_v<typename T::value_type>;

/// A block of one byte, which the program reads as a record without members.
inline Block NonEmptyBlock()
{
    Block block = nullptr;
    Program::Allocate(1, &block);
    return block;
}

/// A value as it crosses to the program: a number, an object's handle, or a new block.
template <typename T>
auto ToWire(const T& value)
{
    if constexpr (velk::Primitive<T>)
        return static_cast<velk::CallForm<T>>(value);
    else if constexpr (ObjectPointer<T>)
        return value ? value->Publish() : Handle{};
    else if constexpr (std::is_same_v<T, Block>)
        return value;
    else if constexpr (MaybeEmptyRecord<T>)
        return value ? NonEmptyBlock() : nullptr; // a record without members has no block, but is there
    else
        return Codec::Write(value);
}

template <typename T>
using Wire = decltype(ToWire(std::declval<T>()));

/// One token of the program's, released once: with the last `Reply` that shares it, or with its hub.
class Pin {
public:
    Pin(void (*function)(), std::uint32_t group, Token value) : thunk(function), groupId(group), token(value) {}
    ~Pin() { Release(); }

    void Release()
    {
        const Lock lock;
        if (!std::exchange(isReleased, true))
            Program::Release(token);
    }

    void (*const thunk)();
    const std::uint32_t groupId;
    const Token token;
    std::weak_ptr<Hub> hub;
    bool isReleased = false;
};

/// The program's callback. As an entry's parameter it takes the three places thunk, group id and token.
///
/// Copy it to answer later or repeatedly, from any thread; an empty one takes answers and does nothing.
/// `Values` are numbers, `Text`, `Maybe<Record>`, collections and `shared_ptr<SomeObject>`.
template <typename... Values>
class Reply {
public:
    Reply() = default;
    Reply(void (*thunk)(), std::uint32_t groupId, Token token) : m_pin(std::make_shared<Pin>(thunk, groupId, token)) {}

    explicit operator bool() const { return m_pin != nullptr; }

    /// Names the hub whose pump delivers. An entry does so itself, with the hub of the object that it was called on.
    void Attach(Hub& hub) const
    {
        m_pin->hub = hub.Shared(&hub);
        hub.Adopt(m_pin);
    }

    /// Queues one report.
    void operator()(Values... values) const
    {
        const Lock lock;
        if (const auto hub = m_pin ? m_pin->hub.lock() : nullptr)
            hub->Post(m_pin->groupId, Report(std::move(values)...));
    }

    /// Queues a report of nothing but the error, or of nothing at all when the callback takes no error.
    void Fail(const Error& error) const { (*this)(ErrorOrNothing<Values>(error)...); }

    /// Reports on this thread, without waiting for the pump.
    void Immediately(Values... values) const { AfterUnlock(Report(std::move(values)...)); }

private:
    template <typename T>
    static T ErrorOrNothing(const Error& error)
    {
        if constexpr (std::is_same_v<T, Maybe<Error>>)
            return error;
        else
            return {};
    }

    /// Blocks and handles are made only at delivery, so a report that is never delivered leaves none behind.
    std::function<void()> Report(Values... values) const
    {
        return [pin = m_pin, ... values = std::move(values)] {
            std::tuple<Token, Wire<Values>...> arguments;
            {
                const Lock lock;
                if (pin->isReleased)
                    return;
                arguments = {pin->token, ToWire(values)...};
            }
            std::apply(reinterpret_cast<void (*)(Token, Wire<Values>...)>(pin->thunk), arguments);
        };
    }

    std::shared_ptr<Pin> m_pin;
};

/// The callback of an operation that reports only how it ended.
using Done = Reply<Maybe<Error>>;

/// Standing callbacks that all hear of each event.
template <typename... Values>
class Listeners {
public:
    void Add(Reply<Values...> reply) { m_replies.push_back(std::move(reply)); }

    void operator()(const Values&... values) const
    {
        for (const auto& reply : m_replies)
            reply(values...);
    }

private:
    std::vector<Reply<Values...>> m_replies;
};

} // namespace native

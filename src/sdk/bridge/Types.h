#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

/// The binding of the publisher's native SDK. Absent and empty differ on its boundary, hence the optionals.
namespace velk {

/// Names one native object; 0 names none.
using Handle = std::int32_t;

/// The address of a bridge block; null stands for an absent value.
using Block = void*;

/// Names one pinned callback to the native side.
using Token = std::uintptr_t;

template <typename T>
using Maybe = std::optional<T>;

/// UTF-8.
using Text = Maybe<std::string>;

template <typename T>
using List = Maybe<std::vector<T>>;

template <typename T>
using Set = Maybe<std::set<T>>;

template <typename Key, typename Value>
using Map = Maybe<std::map<Key, Value>>;

template <typename First, typename Second>
using Pair = Maybe<std::pair<First, Second>>;

/// A value that crosses as itself, not as a block.
template <typename T>
concept Primitive = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// A primitive as an argument or result: a flag, one byte in a block, is 32 bits there.
template <Primitive T>
using CallForm = std::conditional_t<std::is_same_v<T, bool>, std::int32_t, T>;

template <typename T, template <typename...> typename Template>
inline constexpr bool kIsInstance = false;

template <template <typename...> typename Template, typename... Arguments>
inline constexpr bool kIsInstance<Template<Arguments...>, Template> = true;

} // namespace velk

#pragma once

#include "engine/json/Codec.h"

/// Reads and writes the types that Record.h describes.
///
/// Reading matches keys ignoring case when there is no exact match, skips unknown keys, takes enumerations by name or
/// number and converts between numbers and texts. Writing is compact, in declared order, with enumerations as numbers
/// (as names where they are keys) and an empty optional or pointer as null.
namespace engine::json {

/// False for text that is malformed, nested too deeply or does not fit the type. The error never quotes a value.
template <typename T>
bool Read(QByteArrayView text, T& target, QString* error = nullptr)
{
    return detail::ReadDocument(text, detail::ReadInto<T>, &target, error);
}

template <typename T>
std::optional<T> Parse(QByteArrayView text, QString* error = nullptr)
{
    std::optional<T> value;
    if (!Read(text, value, error))
        value.reset();
    return value;
}

enum class Layout { Compact, Indented };

template <typename T>
QByteArray Write(const T& value, Layout layout = Layout::Compact)
{
    detail::Writer writer(layout == Layout::Indented);
    detail::Codec<T>::Write(writer, value);
    return writer.TakeText();
}

} // namespace engine::json

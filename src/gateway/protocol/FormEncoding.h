#pragma once

#include "engine/json/OrderedMap.h"

#include <QString>

#include <optional>

/// Texts that go into addresses and form bodies, and values read back out of addresses.
namespace trelm::form {

/// For a form body: space as "+", every byte of the UTF-8 text but letters, digits and "-._~" as "%" and two
/// lower-case hexadecimal digits.
QString Escape(const QString& text);
/// key=value pairs joined by "&", in the map's order, each side escaped.
QString Encode(const engine::OrderedMap<QString, QString>& fields);
/// For a query or a path: as `Escape`, but a space is "%20".
QString PercentEncode(const QString& text);

/// The value of the query parameter with exactly that name, decoded; none when the address has no such parameter.
std::optional<QString> QueryParameter(const QString& address, const QString& name);

/// The same for an address; for a text with no query part, as a service may answer in its body, the text after the
/// first "NAME=" up to the next "&".
std::optional<QString> ReplyParameter(const QString& reply, const QString& name);

} // namespace trelm::form

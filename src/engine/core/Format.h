#pragma once

#include <QString>

#include <fmt/format.h>

template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view> {
    auto format(const QString& text, format_context& context) const
    {
        const QByteArray utf8 = text.toUtf8();
        return formatter<std::string_view>::format({utf8.constData(), static_cast<size_t>(utf8.size())}, context);
    }
};

namespace engine {

namespace detail {
QString Format(const QString& pattern, fmt::format_args arguments);
}

/// Fills the `{0}` places of a pattern. A pattern that does not fit its arguments is returned as it is.
template <typename... Args>
QString Format(const QString& pattern, const Args&... arguments)
{
    return detail::Format(pattern, fmt::make_format_args(arguments...));
}

} // namespace engine

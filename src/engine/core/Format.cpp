/*
 * Formats in UTF-8 through fmt, with patterns parsed at run time; a format_error yields the
 * pattern itself.
 */
#include "engine/core/Format.h"

namespace engine::detail {

QString Format(const QString& pattern, fmt::format_args arguments)
{
    try {
        return QString::fromStdString(fmt::vformat(pattern.toStdString(), arguments));
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

} // namespace engine::detail

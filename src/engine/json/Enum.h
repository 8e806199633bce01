#pragma once

#include <QString>

#include <fmt/core.h>

#include <optional>
#include <string_view>
#include <vector>

/// Declares an `enum class` together with the table of its names. Explicit values must be integer literals.
#define NAMED_ENUM(Name, ...) ENGINE_NAMED_ENUM(inline, Name, __VA_ARGS__)

/// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) ENGINE_NAMED_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_NAMED_ENUM(linkage, Name, ...)                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    linkage const ::engine::EnumTable& EnumTableOf(Name)                                                               \
    {                                                                                                                  \
        static const ::engine::EnumTable table(#Name, #__VA_ARGS__);                                                   \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace engine {

/// The names and numbers of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    QString TypeName() const;
    const std::vector<Member>& Members() const { return m_members; }

    /// The member's name, or the number in decimal when no member has it.
    QString NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, Qt::CaseSensitivity sensitivity) const;

private:
    std::string_view m_typeName;
    std::vector<Member> m_members;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    EnumTableOf(value);
};

template <NamedEnum E>
QString EnumName(E value)
{
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
QString EnumTypeName()
{
    return EnumTableOf(E{}).TypeName();
}

template <NamedEnum E>
std::optional<E> EnumFromName(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive)
{
    const auto value = EnumTableOf(E{}).ValueOf(name.toStdString(), sensitivity);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in declared order.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : EnumTableOf(E{}).Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    template <typename Context>
    auto format(E value, Context& context) const
    {
        return formatter<fmt::string_view>::format(engine::EnumName(value).toStdString(), context);
    }
};

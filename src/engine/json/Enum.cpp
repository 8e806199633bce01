/*
 * Builds an enum's name table from the text of its declaration and looks members up in either
 * direction. Names are views into that text, which must therefore outlive the table.
 */
#include "engine/json/Enum.h"

#include "engine/json/Names.h"

#include <string>

namespace engine {

using namespace json::detail;

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : m_typeName(typeName)
{
    int next = 0;
    for (const std::string_view member : SplitArguments(declaration)) {
        const size_t equals = member.find('=');
        // "A, B = 5, C" gives 0, 5 and 6. Base 0 also accepts hexadecimal such as 0x10; a value
        // that does not start with a number makes `stoi` throw.
        if (equals != member.npos)
            next = std::stoi(std::string(member.substr(equals + 1)), nullptr, 0);
        m_members.push_back({Trimmed(member.substr(0, equals)), next++});
    }
}

QString EnumTable::TypeName() const
{
    return QString::fromUtf8(m_typeName);
}

QString EnumTable::NameOf(int value) const
{
    // When members share a value, the first declared gives the name.
    const auto found = std::ranges::find(m_members, value, &Member::value);
    return found == m_members.end() ? QString::number(value) : QString::fromUtf8(found->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, Qt::CaseSensitivity sensitivity) const
{
    // An exact match wins over one that differs in case.
    auto found = std::ranges::find(m_members, name, &Member::name);
    if (found == m_members.end() && sensitivity == Qt::CaseInsensitive)
        found =
            std::ranges::find_if(m_members, [&](const Member& member) { return EqualIgnoringCase(member.name, name); });
    return found == m_members.end() ? std::nullopt : std::optional(found->value);
}

} // namespace engine

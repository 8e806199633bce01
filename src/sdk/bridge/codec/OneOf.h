/*
 * Stores room for every alternative in one tuple, beside a number that says which of them is
 * current. The members all exist at once; Set keeps them in step with the number by clearing the
 * tuple and then writing the case and its member. Assigning a case changes the number alone, and
 * VisitNamed turns whatever number is stored back into a member, or makes no call.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

namespace velk {

/// A record's group of alternative members, numbered from `firstCase` on. Reads and assigns as its case.
template <auto firstCase, typename... Members>
class OneOf {
public:
    using Case = decltype(firstCase);

    // With firstCase 3, case 3 gives 0 and case 5 gives 2. A case below firstCase wraps round to a
    // huge index, which Member rejects as it compiles.
    template <Case member>
    static constexpr std::size_t kIndex = static_cast<std::size_t>(member) - static_cast<std::size_t>(firstCase);

    template <Case member>
    using Member = std::tuple_element_t<kIndex<member>, std::tuple<Members...>>;

    operator Case() const { return m_case; }

    /// Touches no member, and takes numbers that name none.
    OneOf& operator=(Case value)
    {
        m_case = value;
        return *this;
    }

    template <Case member>
    const Member<member>& Get() const
    {
        return std::get<kIndex<member>>(m_members);
    }

    template <Case member>
    void Set(Member<member> value)
    {
        // Clears what an earlier case left behind, so only the new member holds anything. The
        // argument came by value, so it survives this even when it was copied out of the same
        // group.
        m_members = {};
        m_case = member;
        std::get<kIndex<member>>(m_members) = std::move(value);
    }

    /// Calls `visit` with the member that the group's case names, if it names one.
    template <typename Group, typename Visitor>
    static void VisitNamed(Group& group, Visitor visit)
    {
        // Counts along with the tuple: with firstCase 3 and three members they are tested as 3, 4
        // and 5, and a stored 0 matches none.
        auto number = static_cast<std::int32_t>(firstCase);
        const auto visitIfNamed = [&](auto& member) {
            if (number++ == static_cast<std::int32_t>(group.m_case))
                visit(member);
        };
        // The comma fold runs from left to right, which keeps the count and the members together.
        std::apply([&](auto&... members) { (visitIfNamed(members), ...); }, group.m_members);
    }

private:
    Case m_case{};
    std::tuple<Members...> m_members;
};

} // namespace velk

/// Gives a record `getName`, `setName` and `hasName` for the member `kName` of one of its groups.
#define VELK_ONE_OF_MEMBER(group, Name)                                                                                \
    const auto& get##Name() const                                                                                      \
    {                                                                                                                  \
        return group.Get<decltype(group)::Case::k##Name>();                                                            \
    }                                                                                                                  \
    void set##Name(decltype(group)::Member<decltype(group)::Case::k##Name> value)                                      \
    {                                                                                                                  \
        group.Set<decltype(group)::Case::k##Name>(std::move(value));                                                   \
    }                                                                                                                  \
    bool has##Name() const                                                                                             \
    {                                                                                                                  \
        return group == decltype(group)::Case::k##Name;                                                                \
    }                                                                                                                  \
    static_assert(true)

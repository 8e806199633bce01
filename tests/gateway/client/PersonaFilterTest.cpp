/*
 * Checks which personas of an account FilterValidPersona keeps, and in what order, for an
 * environment with two configured platforms.
 */
#include "gateway/signin/PersonaFilter.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

PersonaInfo Persona(qint64 id, const char* space, const char* status = "ACTIVE")
{
    PersonaInfo persona;
    persona.personaId = id;
    persona.namespaceName = space;
    persona.status = status;
    return persona;
}

// Reduces the filtered container to its ids. A lone -1 stands for a container without a list,
// which differs from an empty list.
std::vector<qint64> Kept(std::optional<std::vector<PersonaInfo>> offered)
{
    Environment environment;
    environment.UserPlatform[UserPlatformType::XBSX].Namespace = "xbox";
    environment.UserPlatform[UserPlatformType::PS5].Namespace = "ps3";
    const auto kept = FilterValidPersona(PersonaResponse{PersonasContainer{std::move(offered)}}, environment);
    std::vector<qint64> ids;
    if (kept.personas->persona) {
        for (const auto& persona : *kept.personas->persona)
            ids.push_back(persona.personaId);
    } else {
        ids.push_back(-1);
    }
    return ids;
}

TEST(PersonaFilter, KeepsTheFirstActivePersonaOfEachConfiguredPlatformInPlatformOrder)
{
    // Persona 3 repeats the namespace of 2, and "nx" is not configured, so both drop out. Persona
    // 2 precedes 1 because the order follows the platforms, not the input.
    EXPECT_EQ(Kept({{Persona(1, "ps3"), Persona(2, "xbox"), Persona(3, "xbox"), Persona(4, "nx")}}),
              (std::vector<qint64>{2, 1}));
    // A disabled persona does not use up its platform's place.
    EXPECT_EQ(Kept({{Persona(1, "ps3", "DISABLED"), Persona(2, "ps3")}}), std::vector<qint64>{2});
    EXPECT_EQ(Kept({{Persona(1, "ps3", "DISABLED")}}), std::vector<qint64>{});
    // An account that lists no persona gives a container without a list.
    EXPECT_EQ(Kept(std::vector<PersonaInfo>{}), std::vector<qint64>{-1});
    EXPECT_EQ(Kept(std::nullopt), std::vector<qint64>{-1});
}

} // namespace
} // namespace trelm

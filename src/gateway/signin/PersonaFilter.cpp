#include "gateway/signin/PersonaFilter.h"

namespace trelm {

PersonaResponse FilterValidPersona(const PersonaResponse& actualResponse, const Environment& environment)
{
    PersonaResponse validated{PersonasContainer{}};
    if (!actualResponse.personas || !actualResponse.personas->persona || actualResponse.personas->persona->empty())
        return validated;
    const auto& offered = *actualResponse.personas->persona;
    std::vector<PersonaInfo> kept;
    for (const auto& entry : environment.UserPlatform) {
        // Named, not bound: clang's tools do not yet let a lambda see a structured binding.
        const auto& platform = entry.second;
        const auto found = std::ranges::find_if(offered, [&](const PersonaInfo& persona) {
            return persona.namespaceName == platform.Namespace && persona.status == "ACTIVE";
        });
        if (found != offered.end())
            kept.push_back(*found);
    }
    validated.personas->persona = std::move(kept);
    return validated;
}

} // namespace trelm

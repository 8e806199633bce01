#include "native/authentication/Registry.h"
#include "native/authentication/SignIn.h"
#include "sdk/authentication/ID21AuthService.h"

namespace native {
namespace {

using Service = velk::authentication::ID21AuthService;

/// The native side of one persona conflict: the personas in it, and the one that was made active.
struct Resolver : Object {
    using Object::Object;

    std::set<std::string> personaIds;
    std::map<std::string, std::set<std::string>> links; // an account's id to its personas
    std::uint32_t user = 0;
};

struct ID21 : Object {
    using Object::Object;

    void Unregister() override
    {
        stop.request_stop();
        Object::Unregister();
    }

    std::shared_ptr<Registry> TheRegistry()
    {
        if (!registry)
            registry = std::make_shared<Registry>(hub());
        return registry;
    }

    signin::Client client;
    std::string cryptSecret; // for the hub's environment, as the client's secret
    Reply<std::shared_ptr<Resolver>> conflicts;
    std::shared_ptr<Registry> registry;
    std::stop_source stop;
};

Maybe<Error> Initialize(ID21& self, const Text& id, const Text& production, const Text& other,
                        const Text& productionCrypt, const Text& otherCrypt,
                        const Reply<std::shared_ptr<Resolver>>& conflicts)
{
    self.client = signin::MakeClient(self.hub(), id, production, other);
    self.cryptSecret = signin::ForEnvironment(self.hub(), productionCrypt, otherCrypt);
    self.conflicts = conflicts;
    return std::nullopt;
}

/// A guest's personas and those of the vendor's account meet when the two are associated: the caller picks one.
std::shared_ptr<Resolver> ConflictOf(Hub& hub, std::uint32_t user, const std::vector<std::string>& guestPersonas,
                                     const account::Json& grant)
{
    auto resolver = std::make_shared<Resolver>(hub);
    resolver->user = user;
    resolver->personaIds.insert(guestPersonas.begin(), guestPersonas.end());
    auto& linked = resolver->links[grant.value("user_id", "")];
    for (const auto& persona : grant.value("personas", account::Json::array())) {
        resolver->personaIds.insert(persona.value("id", ""));
        linked.insert(persona.value("id", ""));
    }
    return resolver;
}

} // namespace

#define ENTRY(operation, ...) VELK_ENTRY(velk_authentication_ID21AuthService_##operation, __VA_ARGS__)

ENTRY(createService, Creator<ID21>);
ENTRY(destroy, Destroyer<ID21>);
ENTRY(initialize_0,
      [](ID21& self, Text id, Text secret, Text crypt, const Reply<std::shared_ptr<Resolver>>& conflicts) {
          return Initialize(self, id, secret, secret, crypt, crypt, conflicts);
      });
ENTRY(initialize_1, [](ID21& self, Text id, Text intSecret, Text prodSecret, Text intCrypt, Text prodCrypt,
                       const Reply<std::shared_ptr<Resolver>>& conflicts) {
    return Initialize(self, id, prodSecret, intSecret, prodCrypt, intCrypt, conflicts);
});

// A saved sign-in comes back; else a guest signs in, or with vendor association the vendor's account, which meets
// a saved guest's personas in a conflict.
ENTRY(login, [](ID21& self, Maybe<Service::LoginRequest> request,
                const Reply<Maybe<Service::LoginResponse>, Maybe<Error>>& reply) {
    const auto wanted = request.value_or(Service::LoginRequest{});
    const auto user = wanted.userIndex;
    signin::RequireClient(self.client);
    signin::NoteAge(self.hub(), user, wanted.dateOfBirth, wanted.countryCode);
    const bool guestIsSaved = signin::SavedIsAnonymous(self.hub(), user).value_or(false);
    signin::Answer(self.stop.get_token(), reply,
                   [hub = self.hub().Shared(&self.hub()), client = self.client, conflicts = self.conflicts, wanted,
                    user, guestIsSaved](std::stop_token) {
                       Service::LoginResponse response{user, true, false};
                       if (!wanted.vendorAssociationEnabled && signin::Restore(*hub, user, client))
                           return std::tuple(Maybe<Service::LoginResponse>(response), Maybe<Error>());
                       const auto grant = signin::RequestGrant(
                           client, {{"grant_type", wanted.vendorAssociationEnabled ? "vendor_account" : "anonymous"}});
                       const Lock lock;
                       std::vector<std::string> guestPersonas;
                       if (wanted.vendorAssociationEnabled && guestIsSaved) {
                           for (const auto& persona : hub->Service<Identity>().UserAt(user).personas.value_or(
                                    std::vector<velk::foundation::IIdentityService::BasePersonaInfo>{}))
                               guestPersonas.push_back(persona.personaId.value_or(""));
                       }
                       signin::Accept(*hub, user, grant, client);
                       if (!guestPersonas.empty() && conflicts) {
                           response.conflict = true;
                           conflicts(ConflictOf(*hub, user, guestPersonas, grant));
                       }
                       return std::tuple(Maybe<Service::LoginResponse>(response), Maybe<Error>());
                   });
});
ENTRY(logout, [](ID21& self, Maybe<Service::LogoutRequest> request, const Done& reply) {
    signin::Forget(self.hub(), request.value_or(Service::LogoutRequest{}).userIndex);
    reply(std::nullopt);
});
ENTRY(getClientId, [](ID21& self) { return self.client.id; });
ENTRY(getClientSecret, [](ID21& self) { return self.client.secret; });
ENTRY(getCryptSecret, [](ID21& self) { return self.client.isSet ? Text(self.cryptSecret) : std::nullopt; });
ENTRY(getStatus,
      [](ID21& self) { return self.client.isSet ? Service::Status::INITIALIZED : Service::Status::UNINITIALIZED; });
ENTRY(getRegistry, [](ID21& self) { return self.TheRegistry(); });
ENTRY(setRegistry, [](ID21& self, std::shared_ptr<Registry> registry) { self.registry = std::move(registry); });

#undef ENTRY
#define ENTRY(operation, ...)                                                                                          \
    VELK_ENTRY(velk_authentication_ID21AuthService_PersonaConflictResolver_##operation, __VA_ARGS__)

ENTRY(getConflictedPersonaIds, [](Resolver& self) { return self.personaIds; });
ENTRY(getConflictedPersonaLinks, [](Resolver& self) { return self.links; });
// The chosen persona becomes the slot's active one; cancelling keeps the one that the sign-in gave.
ENTRY(resolveConflict, [](Resolver& self, const std::string& personaId) {
    if (!self.personaIds.contains(personaId))
        return;
    auto& slot = self.hub().Service<Identity>().UserAt(self.user);
    for (const auto& persona :
         slot.personas.value_or(std::vector<velk::foundation::IIdentityService::BasePersonaInfo>{})) {
        if (persona.personaId == personaId && slot.persona && slot.token) {
            slot.persona->personaId = personaId;
            slot.persona->displayName = slot.persona->name = slot.persona->nickName = persona.name;
            slot.token->personaId = personaId;
        }
    }
});
ENTRY(cancelConflictResolution, [](Resolver&) {});
ENTRY(destroy, Destroyer<Resolver>);

} // namespace native

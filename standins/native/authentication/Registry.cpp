/*
 * Keeps two tables, statuses by authenticator type and named parameters by id, and offers them
 * through the ThirdPartyRegistry entry points; a second group of entries fetches authorisation
 * codes for IUtilityService. Both tables include the user index in their key, so one user's
 * entries stay apart from another's. Changes go through Move, Add and Remove, except that clear
 * empties both tables itself. Listeners hear of ids that are added or removed, not of status
 * changes.
 */
#include "native/authentication/Registry.h"

#include "native/authentication/SignIn.h"
#include "native/core/Entry.h"

namespace native {

void Registry::Move(const std::string& type, const std::set<Status>& from, Status to, std::uint32_t user)
{
    // An unknown type is entered as UNINITIALIZED before the check, so its first move succeeds
    // when from contains that status. A refused move leaves this entry behind, which getStatus
    // reports just as it reports a missing one.
    auto& status = statuses.try_emplace({type, user}, Status::UNINITIALIZED).first->second;
    if (!from.contains(status))
        throw Failure(Code::INVALID_STATUS, "The authenticator is not in a status that allows the change");
    status = to;
}

void Registry::Add(const std::string& id, const Parameters& parameters, std::uint32_t user)
{
    // Merges rather than replaces: {a=1} followed by {a=2, b=3} leaves {a=2, b=3}. The entry is
    // made even without parameters, and listeners hear ADD for a repeated id too.
    auto& known = ids[{id, user}];
    for (const auto& [name, value] : parameters)
        known[name] = value;
    listeners(id, UpdateType::ADD, user);
}

void Registry::Remove(const std::string& id, const Maybe<Parameters>& names, std::uint32_t user)
{
    const auto found = ids.find({id, user});
    if (found == ids.end())
        return;
    // The keys of names count, its values are ignored. With a and b stored, removing a keeps the
    // id and tells nobody; removing b next leaves nothing, so the id goes and REMOVE is sent.
    if (names) {
        for (const auto& [name, value] : *names)
            found->second.erase(name);
        if (!found->second.empty())
            return;
    }
    ids.erase(found);
    listeners(id, UpdateType::REMOVE, user);
}

namespace {

using Status = Registry::Status;
using velk::Map;
using velk::Set;
using Parameters = Registry::Parameters;
using Utility = velk::authentication::IUtilityService;

/// Issues authorisation codes for other clients of the signed-in user.
struct UtilityService : Object {
    using Object::Object;
};

} // namespace

// Variadic because the commas inside a lambda's braces would otherwise split it into several macro
// arguments.
#define ENTRY(operation, ...) VELK_ENTRY(velk_authentication_ThirdPartyRegistry_##operation, __VA_ARGS__)

ENTRY(create, Creator<Registry>);
ENTRY(destroy, Destroyer<Registry>);
ENTRY(getStatus, [](Registry& self, const std::string& type, std::uint32_t user) {
    const auto found = self.statuses.find({type, user});
    return found == self.statuses.end() ? Status::UNINITIALIZED : found->second;
});
ENTRY(setStatus_0,
      [](Registry& self, const std::string& type, Set<Status> from, Status to, std::uint32_t user) -> Maybe<Error> {
          // A null set becomes an empty one, which no status is in, so the move fails with
          // INVALID_STATUS.
          self.Move(type, from.value_or(std::set<Status>{}), to, user);
          return std::nullopt;
      });
ENTRY(setStatus_1,
      [](Registry& self, const std::string& type, Status from, Status to, std::uint32_t user) -> Maybe<Error> {
          self.Move(type, {from}, to, user);
          return std::nullopt;
      });
ENTRY(add, [](Registry& self, const std::string& id, Map<std::string, std::string> parameters, std::uint32_t user) {
    self.Add(id, parameters.value_or(Parameters{}), user);
});
ENTRY(remove_0, [](Registry& self, const std::string& id, std::uint32_t user) { self.Remove(id, std::nullopt, user); });
// Null names become an empty map, not an absent one: no parameter is erased, and the id goes just
// when it had none. Removing an id whole is the job of remove_0.
ENTRY(remove_1, [](Registry& self, const std::string& id, Map<std::string, std::string> names, std::uint32_t user) {
    self.Remove(id, names.value_or(Parameters{}), user);
});
ENTRY(clear, [](Registry& self) {
    // The table is emptied before listeners are told, and the loop runs over the copy taken out,
    // so a change to the registry meanwhile cannot disturb it.
    const auto ids = std::exchange(self.ids, {});
    self.statuses.clear();
    for (const auto& [key, parameters] : ids)
        self.listeners(key.first, Registry::UpdateType::REMOVE, key.second);
});
ENTRY(getIds, [](Registry& self) {
    // An id held by two users has two keys; the set reduces them to one and sorts the result.
    std::set<std::string> ids;
    for (const auto& [key, parameters] : self.ids)
        ids.insert(key.first);
    return std::vector<std::string>(ids.begin(), ids.end());
});
// Whether the id is registered for the user with every one of the given parameters.
ENTRY(getParameters,
      [](Registry& self, const std::string& id, Map<std::string, std::string> wanted, std::uint32_t user) {
          const auto found = self.ids.find({id, user});
          return found != self.ids.end() && std::ranges::all_of(wanted.value_or(Parameters{}), [&](const auto& entry) {
                     const auto value = found->second.find(entry.first);
                     return value != found->second.end() && value->second == entry.second;
                 });
      });
ENTRY(addUpdateCallback,
      [](Registry& self, const Reply<Text, Registry::UpdateType, std::uint32_t>& reply) { self.listeners.Add(reply); });
ENTRY(getHub, [](Registry& self) { return self.hub().Shared(&self.hub()); });

#undef ENTRY
#define ENTRY(operation, ...) VELK_ENTRY(velk_authentication_IUtilityService_##operation, __VA_ARGS__)

ENTRY(createService, Creator<UtilityService>);
ENTRY(destroy, Destroyer<UtilityService>);
ENTRY(getAuthCode, [](UtilityService& self, Maybe<Utility::GetAuthCodeRequest> request,
                      const Reply<Maybe<Utility::GetAuthCodeResponse>, Maybe<Error>>& reply) {
    const auto wanted = request.value_or(Utility::GetAuthCodeRequest{});
    // Throws before anything is sent if the slot is not signed in. The reply comes later from the
    // background, hence the user index is captured by value.
    signin::OnBehalf(
        self.hub(), wanted.userIndex, "code",
        {{"for_client", wanted.clientId.value_or("")},
         {"redirect_uri", wanted.redirectUri.value_or("")},
         {"scope", wanted.scope.value_or("")}},
        reply, [user = wanted.userIndex](const account::Json& answer) {
            return std::tuple(Maybe<Utility::GetAuthCodeResponse>({answer.value("code", ""), user}), Maybe<Error>());
        });
});

} // namespace native

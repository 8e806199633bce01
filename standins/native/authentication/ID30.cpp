#include "native/authentication/SignIn.h"
#include "sdk/authentication/ID30AuthService.h"

namespace native {
namespace {

using Service = velk::authentication::ID30AuthService;
using Answer = Reply<Maybe<Service::Response>, Maybe<Error>>;

/// The third-generation sign-in: silently as before or as a guest, then with the publisher's account.
struct ID30 : Object {
    using Object::Object;

    void Unregister() override
    {
        stop.request_stop();
        Object::Unregister();
    }

    signin::Client client;
    Handle browserProvider = 0;
    std::stop_source stop;
};

std::tuple<Maybe<Service::Response>, Maybe<Error>> Succeeded(std::uint32_t user)
{
    return {Service::Response{user}, std::nullopt};
}

Error NoPeer(const char* what)
{
    return MakeError(Code::NOT_IMPLEMENTED, std::string("No service here ") + what);
}

} // namespace

#define ENTRY(operation, ...) VELK_ENTRY(velk_authentication_ID30AuthService_##operation, __VA_ARGS__)

ENTRY(createService, Creator<ID30>);
ENTRY(destroy, Destroyer<ID30>);
ENTRY(initialize, [](ID30& self, Maybe<Service::InitializeConfiguration> config) -> Maybe<Error> {
    if (!config)
        throw Failure(Code::INVALID_ARGUMENT, "A configuration is needed");
    self.client =
        signin::MakeClient(self.hub(), config->clientId, config->prodClientSecret, config->nonProdClientSecret);
    self.browserProvider = config->browserProvider.GetHandle();
    return std::nullopt;
});

// The saved sign-in if the account service still honours it and none is forced; else a guest's.
ENTRY(loginSilent, [](ID30& self, Maybe<Service::LoginSilentRequest> request, const Answer& reply) {
    const auto wanted = request.value_or(Service::LoginSilentRequest{});
    const auto user = wanted.userIndex;
    signin::RequireClient(self.client);
    signin::NoteAge(self.hub(), user, wanted.dateOfBirth, wanted.countryCode);
    signin::Answer(
        self.stop.get_token(), reply,
        [hub = self.hub().Shared(&self.hub()), client = self.client, user, force = wanted.forceLogin](std::stop_token) {
            if (force || !signin::Restore(*hub, user, client)) {
                const auto grant = signin::RequestGrant(client, {{"grant_type", "anonymous"}});
                const Lock lock;
                signin::Accept(*hub, user, grant, client);
            }
            return Succeeded(user);
        });
});
ENTRY(loginKivo, [](ID30& self, Maybe<Service::LoginKivoRequest> request, const Answer& reply) {
    const auto wanted = request.value_or(Service::LoginKivoRequest{});
    signin::SignInWith(
        self.hub(), self.stop.get_token(), wanted.userIndex, self.client, reply,
        [provider = self.browserProvider, client = self.client, verifier = wanted.codeVerifier](std::stop_token stop) {
            return signin::BrowserGrant(provider, client, stop, verifier);
        },
        [user = wanted.userIndex] { return Succeeded(user); });
});
ENTRY(logout, [](ID30& self, Maybe<Service::LogoutRequest> request, const Answer& reply) {
    const auto user = request.value_or(Service::LogoutRequest{}).userIndex;
    signin::Forget(self.hub(), user);
    reply(Service::Response{user}, std::nullopt);
});
ENTRY(deleteAccount,
      [](ID30&, Maybe<Service::DeleteAccountRequest>, const Answer& reply) { reply.Fail(NoPeer("deletes accounts")); });
ENTRY(authorizeQuickCode, [](ID30&, Maybe<velk::authentication::AuthorizeQuickCodeRequest>, const Answer& reply) {
    reply.Fail(NoPeer("authorises quick codes"));
});
ENTRY(getStatus,
      [](ID30& self) { return self.client.isSet ? Service::Status::INITIALIZED : Service::Status::UNINITIALIZED; });

} // namespace native

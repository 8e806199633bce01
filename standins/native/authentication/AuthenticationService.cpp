#include "sdk/authentication/AuthenticationService.h"
#include "native/authentication/SignIn.h"

namespace native {
namespace {

using Service = velk::authentication::AuthenticationService;
using Response = Service::Response;
using Answer = Reply<Maybe<Response>, Maybe<Error>>;
using velk::authentication::AuthorizeQuickCodeRequest;

/// The app's sign-in service: the quick-code sign-in in the browser, which a saved sign-in spares.
class AuthenticationService : public Object {
public:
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

Maybe<Response> Succeeded(std::uint32_t user)
{
    return Response{user, true};
}

/// Restores the slot's saved sign-in, or else signs in through the browser; one running at a time.
void SignIn(AuthenticationService& self, std::uint32_t user, const Answer& reply, Maybe<std::string> verifier)
{
    signin::RequireClient(self.client);
    auto& identity = self.hub().Service<Identity>();
    if (identity.StatusOf(user) == Identity::Status::READY)
        throw Failure(Code::INVALID_STATUS, "The user is signed in already");
    if (identity.StatusOf(user) == Identity::Status::AUTHENTICATING)
        throw Failure(Code::INVALID_STATUS, "A sign-in of the user is under way");
    identity.SetStatus(Identity::Status::AUTHENTICATING, user);
    signin::Answer(self.stop.get_token(), reply,
                   [hub = self.hub().Shared(&self.hub()), client = self.client, provider = self.browserProvider, user,
                    verifier](std::stop_token stop) {
                       try {
                           if (!signin::Restore(*hub, user, client)) {
                               const auto grant = signin::BrowserGrant(provider, client, stop, verifier);
                               const Lock lock;
                               signin::Accept(*hub, user, grant, client);
                           }
                       } catch (...) {
                           const Lock lock;
                           auto& identity = hub->Service<Identity>();
                           if (identity.StatusOf(user) == Identity::Status::AUTHENTICATING)
                               identity.SetStatus(Identity::Status::UNUSED, user);
                           throw;
                       }
                       return std::tuple(Succeeded(user), Maybe<Error>());
                   });
}

} // namespace

#define ENTRY(operation, ...) VELK_ENTRY(velk_authentication_AuthenticationService_##operation, __VA_ARGS__)

ENTRY(createService, Creator<AuthenticationService>);
ENTRY(destroy, Destroyer<AuthenticationService>);

ENTRY(initialize, [](AuthenticationService& self, Maybe<Service::Configuration> config) -> Maybe<Error> {
    if (!config)
        throw Failure(Code::INVALID_ARGUMENT, "A configuration is needed");
    self.client = signin::MakeClient(self.hub(), config->clientId, config->prodClientSecret, config->intClientSecret,
                                     config->redirectUrl);
    self.browserProvider = config->browserProvider.GetHandle();
    return std::nullopt;
});

ENTRY(login_0, [](AuthenticationService& self, Maybe<Service::LoginQuickCodeRequest> request, const Answer& reply) {
    using Action = Service::LoginQuickCodeRequest::ExistingKivoLoginAction;
    const auto user = request ? request->userIndex : 0;
    // Asked to use an account that is signed in already, the sign-in goes on with it, with no page shown.
    if (request && request->existingKivoLoginAction == Action::AUTO_USE_ACCOUNT && self.client.isSet &&
        self.hub().Service<Identity>().StatusOf(user) == Identity::Status::READY) {
        reply(Succeeded(user), std::nullopt);
        return;
    }
    SignIn(self, user, reply, std::nullopt);
});
ENTRY(login_1, [](AuthenticationService& self, Maybe<Service::LoginRequest> request, const Answer& reply) {
    SignIn(self, request ? request->userIndex : 0, reply, request ? request->codeVerifier : std::nullopt);
});

ENTRY(loginSilent, [](AuthenticationService& self, Maybe<Service::LoginRequest> request, const Answer& reply) {
    signin::RequireClient(self.client);
    const auto user = request ? request->userIndex : 0;
    signin::Answer(self.stop.get_token(), reply,
                   [hub = self.hub().Shared(&self.hub()), client = self.client, user](std::stop_token) {
                       if (!signin::Restore(*hub, user, client))
                           throw Failure(MakeError(
                               "velk.authentication",
                               velk::authentication::AuthenticationError::Code::IDENTITY_BROWSER_LOGIN_REQUIRED,
                               "No sign-in is saved; the user must sign in in the browser"));
                       return std::tuple(Succeeded(user), Maybe<Error>());
                   });
});

ENTRY(loginAnonymous,
      [](AuthenticationService& self, Maybe<Service::LoginAnonymousRequest> request, const Answer& reply) {
          signin::RequireClient(self.client);
          const auto user = request ? request->userIndex : 0;
          signin::Answer(self.stop.get_token(), reply,
                         [hub = self.hub().Shared(&self.hub()), client = self.client, user](std::stop_token) {
                             const auto grant = signin::RequestGrant(client, {{"grant_type", "anonymous"}});
                             const Lock lock;
                             signin::Accept(*hub, user, grant, client);
                             return std::tuple(Succeeded(user), Maybe<Error>());
                         });
      });

// Safe at any time: it needs no initialisation and ends a sign-in that is under way.
ENTRY(logout, [](AuthenticationService& self, std::uint32_t user, const Answer& reply) {
    self.stop.request_stop();
    self.stop = {};
    signin::Forget(self.hub(), user);
    reply(Succeeded(user), std::nullopt);
});

ENTRY(getLastKnownLoginState, [](AuthenticationService& self, std::uint32_t user,
                                 const Reply<Maybe<Service::LoginStateResponse>, Maybe<Error>>& reply) {
    using State = Service::LoginStateResponse::State;
    const auto anonymous = signin::SavedIsAnonymous(self.hub(), user);
    reply(Service::LoginStateResponse{user, !anonymous   ? State::UNKNOWN
                                            : *anonymous ? State::ANONYMOUS
                                                         : State::KIVO_ACCOUNT},
          std::nullopt);
});

ENTRY(authorizeQuickCode, [](AuthenticationService&, Maybe<AuthorizeQuickCodeRequest>, const Answer& reply) {
    reply.Fail(MakeError(Code::NOT_IMPLEMENTED, "No service here authorises quick codes"));
});

ENTRY(getStatus, [](AuthenticationService& self) {
    return self.client.isSet ? Service::Status::INITIALIZED : Service::Status::UNINITIALIZED;
});

} // namespace native

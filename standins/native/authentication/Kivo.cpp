#include "native/authentication/Registry.h"
#include "native/authentication/SignIn.h"
#include "sdk/authentication/KivoAuthService.h"

namespace native {
namespace {

using Service = velk::authentication::KivoAuthService;
using Status = Registry::Status;

constexpr auto kAuthenticatorType = "kivo";

/// The publisher's own account, as an outside authenticator of a registry.
struct Kivo : Object {
    using Object::Object;

    void Unregister() override
    {
        stop.request_stop();
        Object::Unregister();
    }

    std::shared_ptr<Registry> registry;
    signin::Client client;
    std::stop_source stop;
};

/// The account service's own refusal of a code, which the callers read by its number.
Error CodeRefused()
{
    return MakeError(account::kDomain, account::kUnavailable, "");
}

/// Signs the slot in with the grant, and enters the account in the registry.
void SignIn(Kivo& self, std::uint32_t user, const Done& reply, std::function<account::Json(std::stop_token)> grant)
{
    signin::SignInWith(self.hub(), self.stop.get_token(), user, self.client, reply, std::move(grant),
                       [registry = self.registry, user, hub = self.hub().Shared(&self.hub())] {
                           registry->statuses[{kAuthenticatorType, user}] = Status::LOGGED_IN;
                           const auto& token = hub->Service<Identity>().UserAt(user).token;
                           registry->Add(token->userId.value_or(""), {{"type", kAuthenticatorType}}, user);
                           return std::tuple(Maybe<Error>());
                       });
}

/// Asks the service to send a registration code to the address.
void SendCode(Kivo& self, const char* path, const std::string& address, const Done& reply)
{
    signin::RequireClient(self.client);
    signin::Answer(self.stop.get_token(), reply, [client = self.client, path, address](std::stop_token) {
        account::Post(path, {{"client_id", client.id}, {"client_secret", client.secret}, {"address", address}},
                      MakeError(Code::INVALID_ARGUMENT, ""));
        return std::tuple(Maybe<Error>());
    });
}

std::string Phone(const Text& region, const Text& number)
{
    return region.value_or("") + " " + number.value_or("");
}

} // namespace

#define ENTRY(operation, ...) VELK_ENTRY(velk_authentication_KivoAuthService_##operation, __VA_ARGS__)

ENTRY(createService, [](Handle handle, Registry& registry) {
    const auto service = std::make_shared<Kivo>(registry.hub());
    service->registry = registry.Shared(&registry);
    service->Register(handle);
    return handle;
});
ENTRY(destroy, Destroyer<Kivo>);
ENTRY(getAuthenticatorType, [] { return std::string(kAuthenticatorType); });

ENTRY(initialize, [](Kivo& self, Text clientId, Text clientSecret, Text, std::uint32_t user) -> Maybe<Error> {
    self.client = signin::MakeClient(self.hub(), clientId, clientSecret, clientSecret);
    self.registry->statuses[{kAuthenticatorType, user}] = Status::INITIALIZED;
    return std::nullopt;
});

ENTRY(login_0, [](Kivo& self, Maybe<Service::BrowserLoginRequest> request, const Done& reply) {
    const auto wanted = request.value_or(Service::BrowserLoginRequest{});
    signin::NoteAge(self.hub(), wanted.userIndex, wanted.dateOfBirth, wanted.countryCode);
    SignIn(self, wanted.userIndex, reply,
           [provider = wanted.browserProvider.GetHandle(), client = self.client](std::stop_token stop) {
               return signin::BrowserGrant(provider, client, stop);
           });
});
ENTRY(login_1, [](Kivo& self, Maybe<Service::EmailCodeLoginRequest> request, const Done& reply) {
    const auto wanted = request.value_or(Service::EmailCodeLoginRequest{});
    SignIn(self, wanted.userIndex, reply, [wanted, client = self.client](std::stop_token) {
        return signin::RequestGrant(client,
                                    {{"grant_type", "registration_code"},
                                     {"address", wanted.email.value_or("")},
                                     {"code", wanted.registrationCode.value_or("")}},
                                    CodeRefused());
    });
});
ENTRY(login_2, [](Kivo& self, Maybe<Service::PhoneCodeLoginRequest> request, const Done& reply) {
    const auto wanted = request.value_or(Service::PhoneCodeLoginRequest{});
    SignIn(self, wanted.userIndex, reply, [wanted, client = self.client](std::stop_token) {
        return signin::RequestGrant(client,
                                    {{"grant_type", "registration_code"},
                                     {"address", Phone(wanted.regionCode, wanted.phoneNum)},
                                     {"code", wanted.registrationCode.value_or("")}},
                                    CodeRefused());
    });
});

// The callback comes before the user index here.
ENTRY(logout, [](Kivo& self, const Done& reply, std::uint32_t user) {
    signin::Forget(self.hub(), user);
    self.registry->statuses[{kAuthenticatorType, user}] = Status::INITIALIZED;
    reply(std::nullopt);
});

ENTRY(registerUser_0, [](Kivo& self, Maybe<Service::EmailRegisterRequest> request, const Done& reply) {
    const auto wanted = request.value_or(Service::EmailRegisterRequest{});
    signin::NoteAge(self.hub(), wanted.userIndex, wanted.dateOfBirth, wanted.countryCode);
    SendCode(self, "register", wanted.email.value_or(""), reply);
});
ENTRY(registerUser_1, [](Kivo& self, Maybe<Service::PhoneRegisterRequest> request, const Done& reply) {
    const auto wanted = request.value_or(Service::PhoneRegisterRequest{});
    signin::NoteAge(self.hub(), wanted.userIndex, wanted.dateOfBirth, wanted.countryCode);
    SendCode(self, "register", Phone(wanted.regionCode, wanted.phoneNum), reply);
});
ENTRY(resendRegistrationCode_0, [](Kivo& self, Maybe<Service::EmailResendCodeRequest> request, const Done& reply) {
    SendCode(self, "resend", request.value_or(Service::EmailResendCodeRequest{}).email.value_or(""), reply);
});
ENTRY(resendRegistrationCode_1, [](Kivo& self, Maybe<Service::PhoneResendCodeRequest> request, const Done& reply) {
    const auto wanted = request.value_or(Service::PhoneResendCodeRequest{});
    SendCode(self, "resend", Phone(wanted.regionCode, wanted.phoneNum), reply);
});

// The callback comes before the user index here too.
ENTRY(requestAccessToken,
      [](Kivo& self, const Reply<Maybe<Service::Response>, Maybe<Error>>& reply, std::uint32_t user) {
          const auto& token = *self.hub().Service<Identity>().UserAt(user).token;
          const account::Json answer = {{"access_token", signin::AccessToken(self.hub(), user)},
                                        {"token_type", token.accessTokenType.value_or("Bearer")},
                                        {"expires_at", token.expirationTime}};
          reply(Service::Response{answer.dump()}, std::nullopt);
      });

} // namespace native

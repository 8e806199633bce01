#include "native/authentication/AgeCompliance.h"

#include "native/authentication/SignIn.h"
#include "native/foundation/Environment.h"
#include "native/foundation/persistence/Persistence.h"

#include <chrono>
#include <regex>

namespace native {

std::int64_t Ages::DateNumber(const std::string& text)
{
    static const std::regex date(R"((\d{4})-(\d{2})-(\d{2}))");
    std::smatch parts;
    if (!std::regex_match(text, parts, date))
        return 0;
    return std::stoll(parts[1]) * 10000 + std::stoll(parts[2]) * 100 + std::stoll(parts[3]);
}

void signin::NoteAge(Hub& hub, std::uint32_t user, const Text& dateOfBirth, const Text& country)
{
    if (const auto date = Ages::DateNumber(dateOfBirth.value_or("")))
        hub.Service<Ages>().infos[user] = {date, country.value_or(hub.Service<Environment>().country)};
}

namespace {

using Service = velk::authentication::AgeComplianceService;
using Info = Service::UserAgeInfo;
using AgeError = velk::authentication::AgeComplianceError::Code;

struct AgeCompliance : Object {
    using Object::Object;
};

/// The native answer to a check.
struct AgeAnswer : Object {
    using Object::Object;
    bool isUnderage = false;
};

using Checked = Reply<std::shared_ptr<AgeAnswer>, Maybe<Error>>;

account::Json Limits(const std::string& country)
{
    return account::Post("age-limits", {{"country", country}}, MakeError(Code::INVALID_ARGUMENT, ""));
}

std::int64_t YearsSince(std::int64_t date)
{
    const auto today =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    const std::int64_t now = static_cast<int>(today.year()) * 10000 + static_cast<unsigned>(today.month()) * 100 +
                             static_cast<unsigned>(today.day());
    return (now - date) / 10000;
}

void Check(AgeCompliance& self, const Maybe<Info>& info, const Checked& reply)
{
    if (!info || info->dateOfBirth == 0)
        throw Failure(MakeError("velk.authentication", AgeError::MISSING_USER_AGE_INFO, "The user's age is not known"));
    signin::Answer({}, reply, [hub = self.hub().Shared(&self.hub()), info = *info](std::stop_token) {
        const auto limits = Limits(info.countryCode.value_or("US"));
        const Lock lock;
        const auto answer = std::make_shared<AgeAnswer>(*hub);
        answer->isUnderage = YearsSince(info.dateOfBirth) < limits.value("registration", 13);
        return std::tuple(answer, Maybe<Error>());
    });
}

} // namespace

#define ENTRY(operation, ...) VELK_ENTRY(velk_authentication_AgeComplianceService_##operation, __VA_ARGS__)

ENTRY(createService, Creator<AgeCompliance>);
ENTRY(destroy, Destroyer<AgeCompliance>);
ENTRY(initialize, [](AgeCompliance& self, const Done& reply) {
    if (!self.hub().Service<Persistence>().IsInitialized())
        throw Failure(MakeError("velk.authentication", AgeError::UNINITIALIZED_PERSISTENCE_SERVICE,
                                "The persistence service is not initialised"));
    reply(std::nullopt);
});
ENTRY(getUserAgeInfo, [](AgeCompliance& self, std::uint32_t user) -> Maybe<Info> {
    const auto& infos = self.hub().Service<Ages>().infos;
    return infos.contains(user) ? Maybe<Info>(infos.at(user)) : std::nullopt;
});
ENTRY(setUserAgeInfo, [](AgeCompliance& self, std::uint32_t user, Maybe<Info> info, const Done& reply) {
    if (!info)
        throw Failure(MakeError("velk.authentication", AgeError::MISSING_USER_AGE_INFO, "No age was given"));
    self.hub().Service<Ages>().infos[user] = *info;
    reply(std::nullopt);
});
ENTRY(checkAgeCompliance_0, [](AgeCompliance& self, std::uint32_t user, const Checked& reply) {
    const auto& infos = self.hub().Service<Ages>().infos;
    Check(self, infos.contains(user) ? Maybe<Info>(infos.at(user)) : std::nullopt, reply);
});
ENTRY(checkAgeCompliance_1,
      [](AgeCompliance& self, Maybe<Info> info, const Checked& reply) { Check(self, info, reply); });
ENTRY(checkGeoRequirements,
      [](AgeCompliance&, Text country, const Reply<Maybe<Service::GeoRequirementsResponse>, Maybe<Error>>& reply) {
          signin::Answer({}, reply, [country = country.value_or("US")](std::stop_token) {
              const auto limits = Limits(country);
              const Service::GeoRequirements requirements{limits.value("registration", 0), limits.value("contact", 0),
                                                          std::to_string(limits.value("with_consent", 0)),
                                                          limits.value("country", country)};
              return std::tuple(Maybe<Service::GeoRequirementsResponse>(Service::GeoRequirementsResponse{requirements}),
                                Maybe<Error>());
          });
      });

ENTRY(AgeComplianceResponse_isUnderage, [](AgeAnswer& self) { return self.isUnderage; });
ENTRY(AgeComplianceResponse_setUnderage, [](AgeAnswer& self, bool value) { self.isUnderage = value; });
ENTRY(AgeComplianceResponse_destroy, Destroyer<AgeAnswer>);

} // namespace native

#pragma once

#include "sdk/authentication/Errors.h"
#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Error.h"
#include "sdk/bridge/Hub.h"

namespace velk::authentication {

/// A user's age and whether it makes them underage where they live. Unlike the sign-in services, its `initialize`
/// answers through a callback.
class AgeComplianceService : public Wrapper<"velk_authentication_AgeComplianceService_destroy"> {
public:
    struct UserAgeInfo {
        std::int64_t dateOfBirth = 0; // as the number YYYYMMDD
        Text countryCode;
    };

    struct GeoRequirements {
        std::int64_t minLegalRegAge = 0;
        std::int64_t minLegalContactAge = 0;
        Text minAgeWithConsent;
        Text country;
    };

    struct GeoRequirementsResponse {
        Maybe<GeoRequirements> geoRequirements;
    };

    /// The native side's answer to a check; it makes every one and hands it over by handle.
    class AgeComplianceResponse
        : public Wrapper<"velk_authentication_AgeComplianceService_AgeComplianceResponse_destroy"> {
    public:
        using Wrapper::Wrapper;

        bool isUnderage() const;
        void setUnderage(bool value);
    };

    using ErrorCallback = Callback<foundation::Error>;
    using CheckCallback = Callback<AgeComplianceResponse, foundation::Error>;

    using Wrapper::Wrapper;

    static std::shared_ptr<AgeComplianceService> createService(const std::shared_ptr<foundation::IHub>& hub);

    void initialize(const ErrorCallback& errorCallback);
    Maybe<UserAgeInfo> getUserAgeInfo(std::uint32_t userIndex) const;
    void setUserAgeInfo(std::uint32_t userIndex, const Maybe<UserAgeInfo>& info, const ErrorCallback& callback);
    void checkAgeCompliance(std::uint32_t userIndex, const CheckCallback& callback);
    void checkAgeCompliance(const Maybe<UserAgeInfo>& info, const CheckCallback& callback);
    void checkGeoRequirements(const Text& defaultCountry,
                              const Callback<GeoRequirementsResponse, foundation::Error>& callback);
};

} // namespace velk::authentication

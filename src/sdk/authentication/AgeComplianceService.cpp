/*
 * Forwards each age-compliance operation to the native library through a call named by a string,
 * with the wrapper's handle as the first argument. A service is created from a hub first, and its
 * methods then work on that handle. Checks and changes report through callbacks, while the stored
 * age info is returned directly.
 */
#include "sdk/authentication/AgeComplianceService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::authentication {

using Response = AgeComplianceService::AgeComplianceResponse;

bool Response::isUnderage() const
{
    // Asks the native object on each call; the wrapper keeps no copy of the flag, so a change made
    // through setUnderage goes to the same object.
    return Call<"velk_authentication_AgeComplianceService_AgeComplianceResponse_isUnderage", bool>(m_handle);
}

void Response::setUnderage(bool value)
{
    Call<"velk_authentication_AgeComplianceService_AgeComplianceResponse_setUnderage">(m_handle, value);
}

std::shared_ptr<AgeComplianceService> AgeComplianceService::createService(const std::shared_ptr<foundation::IHub>& hub)
{
    return Create<"velk_authentication_AgeComplianceService_createService", AgeComplianceService>(hub);
}

void AgeComplianceService::initialize(const ErrorCallback& errorCallback)
{
    Call<"velk_authentication_AgeComplianceService_initialize">(m_handle, errorCallback);
}

Maybe<AgeComplianceService::UserAgeInfo> AgeComplianceService::getUserAgeInfo(std::uint32_t userIndex) const
{
    // The result can be empty, so test it before reading the birth date or country.
    return Call<"velk_authentication_AgeComplianceService_getUserAgeInfo", UserAgeInfo>(m_handle, userIndex);
}

void AgeComplianceService::setUserAgeInfo(std::uint32_t userIndex, const Maybe<UserAgeInfo>& info,
                                          const ErrorCallback& callback)
{
    Call<"velk_authentication_AgeComplianceService_setUserAgeInfo">(m_handle, userIndex, info, callback);
}

void AgeComplianceService::checkAgeCompliance(std::uint32_t userIndex, const CheckCallback& callback)
{
    // The suffix tells the native overloads apart: `_0` takes a user index, `_1` takes the age
    // info itself. Each name must stay with its own argument list.
    Call<"velk_authentication_AgeComplianceService_checkAgeCompliance_0">(m_handle, userIndex, callback);
}

void AgeComplianceService::checkAgeCompliance(const Maybe<UserAgeInfo>& info, const CheckCallback& callback)
{
    // No user index is passed here, so the check rests on the info the caller supplies.
    Call<"velk_authentication_AgeComplianceService_checkAgeCompliance_1">(m_handle, info, callback);
}

void AgeComplianceService::checkGeoRequirements(const Text& defaultCountry,
                                                const Callback<GeoRequirementsResponse, foundation::Error>& callback)
{
    Call<"velk_authentication_AgeComplianceService_checkGeoRequirements">(m_handle, defaultCountry, callback);
}

} // namespace velk::authentication

/*
 * Answers questions about the application and its device by forwarding them to the native service.
 * The getters that take nothing and return a `Text` differ only in name, so a macro writes their
 * bodies; the other methods are spelled out. `getService` turns a hub into the wrapper whose
 * handle the other methods send.
 */
#include "sdk/foundation/EnvironmentService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

// `#name` turns the method's name into a string that joins the prefix: `getDeviceUuid` gives
// "velk_foundation_IEnvironmentService_getDeviceUuid". Renaming a method here therefore changes
// the entry it asks for.
#define TEXT_FACT(name)                                                                                                \
    Text IEnvironmentService::name() const                                                                             \
    {                                                                                                                  \
        return Call<"velk_foundation_IEnvironmentService_" #name, Text>(m_handle);                                     \
    }

// No semicolons are needed, as each line expands to a whole function definition.
TEXT_FACT(getApplicationName)
TEXT_FACT(getApplicationVersion)
TEXT_FACT(getApplicationIdentifier)
TEXT_FACT(getEnvironmentIdentifier)
TEXT_FACT(getReleaseType)
TEXT_FACT(getDevicePlatform)
TEXT_FACT(getDeviceTypeId)
TEXT_FACT(getPlatformId)
TEXT_FACT(getDevicePlatformId)
TEXT_FACT(getPlayerNetworkId)
TEXT_FACT(getDeviceIdentifierForVendor)
TEXT_FACT(getDeviceIdentifierForAdvertiser)
TEXT_FACT(getDeviceUuid)
TEXT_FACT(getApplicationBundleFolder)
TEXT_FACT(getApplicationDataFolder)
TEXT_FACT(getApplicationDocumentFolder)
TEXT_FACT(getApplicationCacheFolder)
TEXT_FACT(getOperatingSystemVersion)
TEXT_FACT(getDeviceManufacturer)
TEXT_FACT(getDeviceModel)
TEXT_FACT(getLanguageCode)
TEXT_FACT(getCountryCode)
TEXT_FACT(getDeviceLocale)
TEXT_FACT(getDeviceTimeZone)
#undef TEXT_FACT

void IEnvironmentService::retrieveAndroidAdvertisingId(const velk::Callback<Text, bool, Error>& callback)
{
    // Nothing is returned: the text, the flag and the `Error` reach the caller through the
    // callback.
    Call<"velk_foundation_IEnvironmentService_retrieveAndroidAdvertisingId">(m_handle, callback);
}

Text IEnvironmentService::getValueFromConfigurationFile(const Text& key) const
{
    return Call<"velk_foundation_IEnvironmentService_getValueFromConfigurationFile", Text>(m_handle, key);
}

// Returns nothing, so unlike `setCountryCode` it has no result that could tell the caller of a
// refusal.
void IEnvironmentService::setReleaseType(const Text& releaseType)
{
    Call<"velk_foundation_IEnvironmentService_setReleaseType">(m_handle, releaseType);
}

bool IEnvironmentService::setCountryCode(const Text& countryCode)
{
    return Call<"velk_foundation_IEnvironmentService_setCountryCode", bool>(m_handle, countryCode);
}

bool IEnvironmentService::setLanguageCode(const Text& languageCode)
{
    return Call<"velk_foundation_IEnvironmentService_setLanguageCode", bool>(m_handle, languageCode);
}

void IEnvironmentService::setApplicationVersion(const Text& applicationVersion)
{
    Call<"velk_foundation_IEnvironmentService_setApplicationVersion">(m_handle, applicationVersion);
}

bool IEnvironmentService::getEnvironmentDetectionCanStart() const
{
    return Call<"velk_foundation_IEnvironmentService_getEnvironmentDetectionCanStart", bool>(m_handle);
}

// Takes no value, so this class has no call that turns the flag off again.
void IEnvironmentService::setEnvironmentDetectionCanStart()
{
    Call<"velk_foundation_IEnvironmentService_setEnvironmentDetectionCanStart">(m_handle);
}

std::shared_ptr<IEnvironmentService> EnvironmentService::getService(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_EnvironmentService_getService", IEnvironmentService>(hub);
}

} // namespace velk::foundation

/*
 * Forwards the configuration's methods to exported C functions, one `Call` each. The first
 * template argument names the function and the second, where there is one, the type of the result;
 * the handle goes first among the arguments and tells which object is meant. Nothing is cached
 * here, so each read asks the native side again. `getService` is the way in, and takes a hub in
 * place of a handle.
 */
#include "sdk/foundation/DirectorService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

bool IDirectorService::isConfigurationAvailable() const
{
    return Call<"velk_foundation_IDirectorService_isConfigurationAvailable", bool>(m_handle);
}

Text IDirectorService::getConfigurationValue(const Text& key) const
{
    // C names can't be overloaded, so the two overloads have entries that end in `_0` and `_1`;
    // this one sends no default.
    return Call<"velk_foundation_IDirectorService_getConfigurationValue_0", Text>(m_handle, key);
}

Text IDirectorService::getConfigurationValue(const Text& key, const Text& defaultValue) const
{
    return Call<"velk_foundation_IDirectorService_getConfigurationValue_1", Text>(m_handle, key, defaultValue);
}

void IDirectorService::setConfigurationValue(const Text& key, const Text& _value)
{
    Call<"velk_foundation_IDirectorService_setConfigurationValue">(m_handle, key, _value);
}

void IDirectorService::setDefaultServerConfigurationValues(const Text& key, const Text& env, const Text& endPoint)
{
    // Three texts of one type: swapping two of them still compiles, so keep to the order `key`,
    // `env`, `endPoint`.
    Call<"velk_foundation_IDirectorService_setDefaultServerConfigurationValues">(m_handle, key, env, endPoint);
}

void IDirectorService::resetConfigurationValue(const Text& key)
{
    Call<"velk_foundation_IDirectorService_resetConfigurationValue">(m_handle, key);
}

Pair<Text, Text> IDirectorService::getCustomAttribute() const
{
    // Both halves come back in one result, as this method takes no key to ask by.
    return Call<"velk_foundation_IDirectorService_getCustomAttribute", Pair<Text, Text>>(m_handle);
}

void IDirectorService::setCustomAttribute(const Text& key, const Text& _value)
{
    Call<"velk_foundation_IDirectorService_setCustomAttribute">(m_handle, key, _value);
}

void IDirectorService::finalizeConfigurationCustomization(bool configurationReady)
{
    Call<"velk_foundation_IDirectorService_finalizeConfigurationCustomization">(m_handle, configurationReady);
}

void IDirectorService::updateConfiguration()
{
    Call<"velk_foundation_IDirectorService_updateConfiguration">(m_handle);
}

Text IDirectorService::dumpAllConfigurations() const
{
    return Call<"velk_foundation_IDirectorService_dumpAllConfigurations", Text>(m_handle);
}

void IDirectorService::listenToConfigurationUpdate(const velk::Callback<IDirectorService>& callback)
{
    Call<"velk_foundation_IDirectorService_listenToConfigurationUpdate">(m_handle, callback);
}

void IDirectorService::listenToNewConfigurationAvailable(const velk::Callback<IDirectorService>& callback)
{
    Call<"velk_foundation_IDirectorService_listenToNewConfigurationAvailable">(m_handle, callback);
}

std::shared_ptr<IDirectorService> DirectorService::getService(const std::shared_ptr<IHub>& hub)
{
    // Naming a wrapper class as the result gives a `shared_ptr`, which can be null.
    return Call<"velk_foundation_DirectorService_getService", IDirectorService>(hub);
}

} // namespace velk::foundation

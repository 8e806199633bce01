/*
 * Declares a wrapper around a hub's configuration object, which is got through `getService` and
 * can then be read, changed and listened to. The methods marked `const` read from the native side;
 * the wrapper's own state, its handle, is changed by none of the methods declared here.
 */
#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Hub.h"

namespace velk::foundation {

/// The SDK's remote configuration: texts by key.
class IDirectorService : public Wrapper<"velk_foundation_IDirectorService_destroy"> {
public:
    using Wrapper::Wrapper;

    bool isConfigurationAvailable() const;
    Text getConfigurationValue(const Text& key) const;
    // `defaultValue` travels with the key, so the native side, not this class, decides when it is
    // used.
    Text getConfigurationValue(const Text& key, const Text& defaultValue) const;
    void setConfigurationValue(const Text& key, const Text& _value);
    void setDefaultServerConfigurationValues(const Text& key, const Text& env, const Text& endPoint);
    void resetConfigurationValue(const Text& key);
    Pair<Text, Text> getCustomAttribute() const;
    void setCustomAttribute(const Text& key, const Text& _value);
    void finalizeConfigurationCustomization(bool configurationReady);
    void updateConfiguration();
    Text dumpAllConfigurations() const;

    // These report for as long as the hub lives.
    void listenToConfigurationUpdate(const velk::Callback<IDirectorService>& callback);
    void listenToNewConfigurationAvailable(const velk::Callback<IDirectorService>& callback);
};

namespace DirectorService {
std::shared_ptr<IDirectorService> getService(const std::shared_ptr<IHub>& hub);
} // namespace DirectorService

} // namespace velk::foundation

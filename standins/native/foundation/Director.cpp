/*
 * Answers configuration lookups from two layers that the entries fill: overrides by key, and
 * defaults by key and environment. Value looks through the overrides first, then through the
 * defaults for the identifier that the hub's Environment gives. Availability listeners are told
 * once, when the configuration is first finalized as ready; update listeners are told at each
 * update request from then on.
 */
#include "native/foundation/Director.h"

#include "native/core/Entry.h"
#include "native/foundation/Environment.h"

namespace native {

Text Director::Value(const std::string& key) const
{
    // With an override of 1 and a default of 2 for the same key, the answer is 1; once the
    // override is erased it is 2 again.
    if (const auto found = overrides.find(key); found != overrides.end())
        return found->second;
    // The environment must match exactly: a default stored for another one is not found.
    const auto found = defaults.find({key, hub().Service<Environment>().Identifier()});
    return found == defaults.end() ? Text() : found->second;
}

std::string Director::Dump() const
{
    // Merges the keys of both layers, so a key that is in both gives one line, and sorts them.
    std::set<std::string> keys;
    for (const auto& [key, value] : overrides)
        keys.insert(key);
    for (const auto& [keyAndEnvironment, value] : defaults)
        keys.insert(keyAndEnvironment.first);
    std::string dump;
    for (const std::string& key : keys) {
        // Value picks the layer again here. A key with defaults for other environments only has no
        // value and gets no line.
        if (const Text value = Value(key))
            dump += key + '=' + *value + '\n';
    }
    return dump;
}

namespace {

using Listener = Reply<std::shared_ptr<Director>>;

} // namespace

VELK_ENTRY(velk_foundation_IHub_getDirectorService, ServiceGetter<Director>);
VELK_ENTRY(velk_foundation_DirectorService_getService, ServiceGetter<Director>);

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IDirectorService_##operation, __VA_ARGS__)

// Only the handle goes. The hub still holds the service, so getService publishes the same one with
// its values intact.
ENTRY(destroy, Destroyer<Director>);
ENTRY(isConfigurationAvailable, [](Director& self) { return self.isAvailable; });
ENTRY(getConfigurationValue_0, [](Director& self, const std::string& key) { return self.Value(key); });
ENTRY(getConfigurationValue_1, [](Director& self, const std::string& key, Text defaultValue) {
    Text value = self.Value(key);
    // An empty string that was set counts as a value; the caller's default serves only when there
    // is none.
    return value ? value : defaultValue;
});
// Setting no value does the same as a reset: the default shows through again.
ENTRY(setConfigurationValue, [](Director& self, const std::string& key, Text value) {
    if (value)
        self.overrides[key] = std::move(*value);
    else
        self.overrides.erase(key);
});
ENTRY(setDefaultServerConfigurationValues,
      [](Director& self, const std::string& key, const std::string& environment, const std::string& endPoint) {
          self.defaults[{key, environment}] = endPoint;
      });
ENTRY(resetConfigurationValue, [](Director& self, const std::string& key) { self.overrides.erase(key); });
ENTRY(getCustomAttribute, [](Director& self) { return self.customAttribute; });
ENTRY(setCustomAttribute,
      [](Director& self, Text key, Text value) { self.customAttribute = std::pair(std::move(key), std::move(value)); });
ENTRY(finalizeConfigurationCustomization, [](Director& self, bool configurationReady) {
    // The exchange lets only the first ready call tell the listeners. A call with false changes
    // nothing, and doesn't take back an earlier true.
    if (configurationReady && !std::exchange(self.isAvailable, true))
        self.availabilityListeners(self.Shared(&self));
});
// Nothing comes from afar; what the program set is the configuration, and it is current.
ENTRY(updateConfiguration, [](Director& self) {
    if (self.isAvailable)
        self.updateListeners(self.Shared(&self));
});
ENTRY(listenToConfigurationUpdate,
      [](Director& self, const Listener& listener) { self.updateListeners.Add(listener); });
ENTRY(listenToNewConfigurationAvailable,
      [](Director& self, const Listener& listener) { self.availabilityListeners.Add(listener); });
ENTRY(dumpAllConfigurations, [](Director& self) { return self.Dump(); });

} // namespace native

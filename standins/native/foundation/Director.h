#pragma once

#include "native/core/Reply.h"

namespace native {

/// A hub's remote configuration. There is no configuration server here, so it holds only what the program sets:
/// the default server values for the hub's environment, under the program's overrides.
class Director : public Object {
public:
    using Object::Object;

    Text Value(const std::string& key) const;

    /// A `key=value` line for each value, by key.
    std::string Dump() const;

    std::map<std::string, std::string> overrides;
    std::map<std::pair<std::string, std::string>, std::string> defaults; // by key and environment
    Maybe<std::pair<Text, Text>> customAttribute;
    bool isAvailable = false;
    Listeners<std::shared_ptr<Director>> updateListeners;
    Listeners<std::shared_ptr<Director>> availabilityListeners;
};

} // namespace native

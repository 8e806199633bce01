#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Error.h"
#include "sdk/bridge/codec/ObjectRef.h"
#include "sdk/foundation/PlatformUser.h"

namespace velk::foundation {

/// One named store of texts by key.
class IPersistenceContainer : public Wrapper<"velk_foundation_IPersistenceContainer_destroy"> {
public:
    enum class Encryption : std::int32_t { NONE, DEFAULT };

    struct ContainerDetails {
        Text containerName;
        ObjectRef<IPlatformUser> user;
        Encryption encryption{};
    };

    using Wrapper::Wrapper;

    bool isEncrypted() const;
    void setEncrypted(Encryption encryption);
    bool empty() const;
    bool hasKey(const Text& key) const;
    void removeKey(const Text& key);
    Text getValue(const Text& key) const;
    Text getValue(const Text& key, const Text& defaultValue) const;
    void setValue(const Text& key, const Text& _value);
    void clear();

    /// Stores the changes made so far.
    Maybe<Error> update(const velk::Callback<Error>& callback);
    Maybe<Error> update();
};

} // namespace velk::foundation

#include "native/core/Entry.h"
#include "native/foundation/persistence/Containers.h"
#include "sdk/foundation/persistence/PersistenceContainer.h"

namespace native {
namespace {

using Encryption = velk::foundation::IPersistenceContainer::Encryption;

/// Changes stay in memory until `update` stores them.
Maybe<Error> Update(TextContainer& self)
{
    try {
        self.store->Save();
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.error;
    }
}

Text ValueOf(const TextContainer& self, const std::string& key)
{
    const Store::Value* const value = self.store->Find(key);
    return value ? Text(value->data) : std::nullopt;
}

} // namespace

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IPersistenceContainer_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<TextContainer>);
ENTRY(isEncrypted, [](TextContainer& self) { return self.store->isEncrypted; });
ENTRY(setEncrypted,
      [](TextContainer& self, Encryption encryption) { self.store->isEncrypted = encryption != Encryption::NONE; });
ENTRY(empty, [](TextContainer& self) { return self.store->values.empty(); });
ENTRY(hasKey, [](TextContainer& self, const std::string& key) { return self.store->Find(key) != nullptr; });
ENTRY(removeKey, [](TextContainer& self, const std::string& key) { self.store->values.erase(key); });
ENTRY(getValue_0, [](TextContainer& self, const std::string& key) { return ValueOf(self, key); });
ENTRY(getValue_1, [](TextContainer& self, const std::string& key, Text defaultValue) {
    Text value = ValueOf(self, key);
    return value ? value : defaultValue;
});
// An absent value leaves no key behind, as a container holds texts.
ENTRY(setValue, [](TextContainer& self, const std::string& key, Text value) {
    if (value)
        self.store->Set(key, std::move(*value));
    else
        self.store->values.erase(key);
});
ENTRY(clear, [](TextContainer& self) { self.store->values.clear(); });
ENTRY(update_0, [](TextContainer& self, const Done& reply) {
    Maybe<Error> error = Update(self);
    reply(error);
    return error;
});
ENTRY(update_1, [](TextContainer& self) { return Update(self); });

} // namespace native

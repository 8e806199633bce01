#pragma once

#include "native/core/Object.h"
#include "native/foundation/persistence/Persistence.h"

namespace native {

/// What the program holds of a store.
template <Persistence::Kind storeKind>
struct ContainerOf : Object {
    ContainerOf(Hub& hub, const Persistence::Address& address, bool encrypted)
        : Object(hub), store(hub.Service<Persistence>().Open(address, encrypted, storeKind))
    {
    }

    const std::shared_ptr<Store> store;
};

using TextContainer = ContainerOf<Persistence::Kind::Texts>;
using StreamContainer = ContainerOf<Persistence::Kind::Streams>;

// Entries that the service and its stream delegate answer alike.

template <typename Self>
inline constexpr auto CheckExistence = [](Self& self, const std::string& name, const Reply<bool, Maybe<Error>>& reply) {
    reply(self.hub().template Service<Persistence>().Exists({name}), {});
};

template <typename Self>
inline constexpr auto ListNames =
    [](Self& self, const std::string& filter, const Reply<velk::Set<std::string>, Maybe<Error>>& reply) {
        reply(self.hub().template Service<Persistence>().Names(filter), {});
    };

template <typename Self>
inline constexpr auto DeleteByName = [](Self& self, const std::string& name, const Done& reply) {
    self.hub().template Service<Persistence>().Delete({name});
    reply({});
};

} // namespace native

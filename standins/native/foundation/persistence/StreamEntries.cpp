#include "native/core/Entry.h"
#include "native/foundation/persistence/Containers.h"
#include "sdk/foundation/persistence/Streams.h"

namespace native {
namespace {

using velk::foundation::IReadStream;

/// Writes one stored value from its start; while it is open, nobody else may write that value.
class WriteStream : public Object {
public:
    WriteStream(Hub& hub, std::shared_ptr<Store> store, std::string key)
        : Object(hub), m_store(std::move(store)), m_key(std::move(key))
    {
        if (m_store->keysBeingWritten.contains(m_key))
            throw Failure(Code::PERSISTENCE_STREAM_IN_USE, "The value is being written already");
        m_store->Commit([&] { m_store->Set(m_key, {}); });
        m_isOpen = m_store->keysBeingWritten.insert(m_key).second;
    }

    /// Takes no more bytes than the text holds, whatever size is given beside it.
    void Write(std::string_view data, std::uint32_t size)
    {
        data = data.substr(0, size);
        m_store->Commit([&] {
            const Store::Value* const stored = m_store->Find(m_key);
            m_store->Set(m_key, (stored ? stored->data : std::string()) + std::string(data));
        });
    }

    void Unregister() override
    {
        if (std::exchange(m_isOpen, false))
            m_store->keysBeingWritten.erase(m_key);
        Object::Unregister();
    }

private:
    const std::shared_ptr<Store> m_store;
    const std::string m_key;
    bool m_isOpen = false;
};

/// The default delegate: it keeps each container whole, as one value of a store of its own kind.
struct StreamDelegate : Object {
    using Object::Object;

    std::shared_ptr<Store> StoreOf(const std::string& name)
    {
        return hub().Service<Persistence>().Open({name}, false, Persistence::Kind::Raw);
    }
};

using ReadOpened = Reply<Maybe<IReadStream>, Maybe<Error>>;
using WriteOpened = Reply<std::shared_ptr<WriteStream>, Maybe<Error>>;

/// Changes a stream container's store and saves it at once.
template <typename Change>
void Commit(StreamContainer& self, const Done& reply, Change change)
{
    self.store->Commit(change);
    reply({});
}

void OpenForReading(const Store& store, const std::string& key, const ReadOpened& reply)
{
    if (!store.Find(key))
        throw Failure(Code::PERSISTENCE_STREAM_KEY_NOT_FOUND, "There is no value under that key");
    reply(IReadStream{}, {});
}

} // namespace

VELK_ENTRY(velk_foundation_PersistenceService_getDefaultStreamDelegate, ServiceGetter<StreamDelegate>);

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IStreamContainer_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<StreamContainer>);
ENTRY(isEmpty, [](StreamContainer& self) { return self.store->values.empty(); });
ENTRY(hasKey, [](StreamContainer& self, const std::string& key) { return self.store->Find(key) != nullptr; });
ENTRY(removeKey, [](StreamContainer& self, const std::string& key, const Done& reply) {
    Commit(self, reply, [&] { self.store->values.erase(key); });
});
ENTRY(removeKeys, [](StreamContainer& self, const List<Text>& keys, const Done& reply) {
    Commit(self, reply, [&] {
        for (const Text& key : keys.value_or(std::vector<Text>{}))
            self.store->values.erase(key.value_or(""));
    });
});
ENTRY(clear,
      [](StreamContainer& self, const Done& reply) { Commit(self, reply, [&] { self.store->values.clear(); }); });
ENTRY(getValueSize, [](StreamContainer& self, const std::string& key) {
    const Store::Value* const value = self.store->Find(key);
    return static_cast<std::uint32_t>(value ? value->data.size() : 0);
});
ENTRY(getValueDate, [](StreamContainer& self, const std::string& key) {
    const Store::Value* const value = self.store->Find(key);
    return value ? value->date : 0;
});
ENTRY(getKeys, [](StreamContainer& self) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : self.store->values)
        keys.push_back(key);
    return keys;
});
ENTRY(openReadStream, [](StreamContainer& self, const std::string& key, const ReadOpened& reply) {
    OpenForReading(*self.store, key, reply);
});
ENTRY(openWriteStream, [](StreamContainer& self, std::string key, const WriteOpened& reply) {
    reply(std::make_shared<WriteStream>(self.hub(), self.store, std::move(key)), {});
});

#undef ENTRY
#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IStreamDelegate_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<StreamDelegate>);
ENTRY(openReadStream, [](StreamDelegate& self, const std::string& name, const ReadOpened& reply) {
    OpenForReading(*self.StoreOf(name), {}, reply);
});
ENTRY(openWriteStream, [](StreamDelegate& self, const std::string& name, const WriteOpened& reply) {
    reply(std::make_shared<WriteStream>(self.hub(), self.StoreOf(name), std::string()), {});
});
ENTRY(deleteContainer, DeleteByName<StreamDelegate>);
ENTRY(checkDataContainerExistence, CheckExistence<StreamDelegate>);
ENTRY(listContainerNames, ListNames<StreamDelegate>);

#undef ENTRY

VELK_ENTRY(velk_foundation_IWriteStream_destroy, Destroyer<WriteStream>);
VELK_ENTRY(velk_foundation_IWriteStream_write,
           [](WriteStream& self, const Text& data, std::uint32_t size, const Done& reply) {
               self.Write(data.value_or(""), size);
               reply({});
           });

} // namespace native

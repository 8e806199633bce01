#pragma once

#include "native/core/Reply.h"
#include "native/foundation/persistence/Store.h"

namespace native {

/// A hub's named stores: one file each, in a folder for the publisher. What can fail throws `Failure`.
class Persistence : public Object {
public:
    /// Containers of different kinds may share a name.
    enum class Kind { Texts, Streams, Raw };

    struct Address {
        std::string name;
        Maybe<std::uint64_t> userId;
    };

    using Object::Object;

    void Initialize();
    bool IsInitialized() const { return m_isInitialized; }
    void Listen(const Reply<std::shared_ptr<Persistence>>& listener);

    /// All who have a store open share it. It is refused when it is stored with other encryption than is asked for.
    std::shared_ptr<Store> Open(const Address& address, bool encrypted, Kind kind = Kind::Texts);

    // These cover every kind.
    bool Exists(const Address& address) const;
    void Delete(const Address& address);

    /// The names of the stored containers that hold `filter`, any user's among them.
    std::set<std::string> Names(const std::string& filter) const;

    static std::filesystem::path Root();

    std::string publisher = "velk";

private:
    std::filesystem::path Folder() const;
    std::filesystem::path FileOf(const Address& address, Kind kind) const;

    /// The files that the address's containers can have: none of a kind whose name would be too long for a file.
    std::vector<std::filesystem::path> PossibleFilesOf(const Address& address) const;

    bool m_isInitialized = false;
    Listeners<std::shared_ptr<Persistence>> m_listeners;
    std::map<std::filesystem::path, std::weak_ptr<Store>> m_open;
};

} // namespace native

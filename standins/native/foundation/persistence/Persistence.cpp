#include "native/foundation/persistence/Persistence.h"

#include "native/core/Entry.h"
#include "native/core/Files.h"
#include "native/foundation/PlatformUser.h"
#include "native/foundation/persistence/Containers.h"
#include "sdk/foundation/persistence/PersistenceContainer.h"

#include <algorithm>

namespace native {
namespace {

namespace fs = std::filesystem;
using velk::foundation::IPersistenceContainer;
using Details = IPersistenceContainer::ContainerDetails;

const std::map<Persistence::Kind, std::string> kExtensions{
    {Persistence::Kind::Texts, ".texts"},
    {Persistence::Kind::Streams, ".streams"},
    {Persistence::Kind::Raw, ".raw"},
};

// An escaped name never holds this, so no name can pose as another user's.
constexpr char kUserMark = '@';

/// Throws `Failure(INVALID_ARGUMENT)` for a name that would lead out of the folder.
std::string FileNameOf(const Persistence::Address& address, Persistence::Kind kind)
{
    files::RequireFileName(address.name, "container's name");
    const std::string user = address.userId ? kUserMark + std::to_string(*address.userId) : "";
    return files::Escape(address.name) + user + kExtensions.at(kind);
}

Persistence::Address AddressOf(const Details& details)
{
    Persistence::Address address{details.containerName.value_or("")};
    if (details.user) {
        const auto user = Find<PlatformUser>(details.user.GetHandle());
        if (!user)
            throw Failure(Code::INVALID_ARGUMENT, "The container's user is unknown");
        address.userId = user->id;
    }
    return address;
}

template <typename Container>
using Opened = Reply<std::shared_ptr<Container>, Maybe<Error>>;

template <typename Container>
constexpr auto RequestByDetails = [](Persistence& self, const Details& details, const Opened<Container>& reply) {
    const bool encrypted = details.encryption != IPersistenceContainer::Encryption::NONE;
    reply(std::make_shared<Container>(self.hub(), AddressOf(details), encrypted), {});
};

template <typename Container>
constexpr auto RequestByName = [](Persistence& self, std::string name, bool encrypted, const Opened<Container>& reply) {
    reply(std::make_shared<Container>(self.hub(), Persistence::Address{std::move(name)}, encrypted), {});
};

} // namespace

void Persistence::Initialize()
{
    if (!std::exchange(m_isInitialized, true))
        m_listeners(Shared(this));
}

void Persistence::Listen(const Reply<std::shared_ptr<Persistence>>& listener)
{
    if (m_isInitialized)
        listener(Shared(this));
    else
        m_listeners.Add(listener);
}

std::shared_ptr<Store> Persistence::Open(const Address& address, bool encrypted, Kind kind)
{
    if (!m_isInitialized)
        throw Failure(Code::NOT_INITIALIZED, "The persistence service is not initialised");
    const fs::path file = FileOf(address, kind);
    auto store = m_open[file].lock();
    if (!store)
        m_open[file] = store = std::make_shared<Store>(file, hub().Config().encryptionSeed.value_or(""), encrypted);
    if (store->isEncrypted != encrypted)
        throw Failure(Code::PERSISTENCE_ENCRYPTION_MISMATCH, "The container is stored with other encryption");
    return store;
}

bool Persistence::Exists(const Address& address) const
{
    std::error_code ignored;
    return std::ranges::any_of(PossibleFilesOf(address),
                               [&](const fs::path& file) { return fs::exists(file, ignored); });
}

void Persistence::Delete(const Address& address)
{
    for (const fs::path& file : PossibleFilesOf(address)) {
        std::error_code error;
        if (fs::remove(file, error); error)
            throw Failure(Code::PERSISTENCE_STORAGE_ACCESS, "The container's file cannot be deleted");
        // Whoever still has it open must not bring the content back.
        if (const auto store = m_open[file].lock())
            store->values.clear();
        else
            m_open.erase(file);
    }
}

std::set<std::string> Persistence::Names(const std::string& filter) const
{
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& file : fs::directory_iterator(Folder(), ignored)) {
        const auto isItsKind = [&](const auto& kind) { return file.extension() == kind.second; };
        const std::string stem = file.stem();
        const std::string name = files::Unescape(stem.substr(0, stem.find(kUserMark)));
        if (std::ranges::any_of(kExtensions, isItsKind) && name.find(filter) != std::string::npos)
            names.insert(name);
    }
    return names;
}

fs::path Persistence::Root()
{
    return files::SdkFolder() / "containers";
}

fs::path Persistence::Folder() const
{
    return Root() / files::Escape(publisher);
}

fs::path Persistence::FileOf(const Address& address, Kind kind) const
{
    const std::string fileName = FileNameOf(address, kind);
    files::RequireFits(fileName, "container's name");
    return Folder() / fileName;
}

std::vector<fs::path> Persistence::PossibleFilesOf(const Address& address) const
{
    std::vector<fs::path> possible;
    for (const auto& [kind, extension] : kExtensions) {
        if (std::string fileName = FileNameOf(address, kind); files::Fits(fileName))
            possible.push_back(Folder() / std::move(fileName));
    }
    // Too long for a file of every kind, it is as wrong as when such a container is asked for.
    if (possible.empty())
        throw Failure(Code::INVALID_ARGUMENT, "The container's name is too long for a file");
    return possible;
}

VELK_ENTRY(velk_foundation_IHub_getPersistenceService, ServiceGetter<Persistence>);
VELK_ENTRY(velk_foundation_PersistenceService_getService, ServiceGetter<Persistence>);

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IPersistenceService_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<Persistence>);

// The default delegate is the only one there is.
ENTRY(initializeWithStreamDelegate, [](Persistence& self, Handle /*delegate*/) { self.Initialize(); });
ENTRY(isInitialized, [](Persistence& self) { return self.IsInitialized(); });
ENTRY(listenToInitializationUpdate,
      [](Persistence& self, const Reply<std::shared_ptr<Persistence>>& listener) { self.Listen(listener); });
ENTRY(checkContainerExistence, CheckExistence<Persistence>);
ENTRY(listContainerNames, ListNames<Persistence>);
ENTRY(requestContainer_0, RequestByDetails<TextContainer>);
ENTRY(requestContainer_1, RequestByName<TextContainer>);
ENTRY(requestStreamContainer_0, RequestByDetails<StreamContainer>);
ENTRY(requestStreamContainer_1, RequestByName<StreamContainer>);
ENTRY(deleteContainer_0, DeleteByName<Persistence>);
ENTRY(deleteContainer_1, [](Persistence& self, const Details& details, const Done& reply) {
    self.Delete(AddressOf(details));
    reply({});
});
ENTRY(getPublisherName, [](Persistence& self) { return self.publisher; });
// A name that would lead out of the folder of containers is refused, and the publisher stays as it was.
ENTRY(setPublisherName, [](Persistence& self, const std::string& name) {
    if (!name.empty()) {
        files::RequireFileName(name, "publisher's name");
        files::RequireFits(files::Escape(name), "publisher's name");
        self.publisher = name;
    }
});
ENTRY(getPersistenceDefaultRootPath, [](Persistence&) { return Persistence::Root().string(); });

} // namespace native

#pragma once

#include "sdk/bridge/Hub.h"
#include "sdk/foundation/persistence/PersistenceContainer.h"
#include "sdk/foundation/persistence/Streams.h"

namespace velk::foundation {

/// The SDK's local store of named containers.
class IPersistenceService : public Wrapper<"velk_foundation_IPersistenceService_destroy"> {
public:
    using ContainerDetails = IPersistenceContainer::ContainerDetails;

    static constexpr std::int32_t kMaximumContainerDataSize = 102400;

    using Wrapper::Wrapper;

    /// Without a delegate the SDK's own storage serves.
    void initializeWithStreamDelegate(const std::shared_ptr<IStreamDelegate>& streamDelegate);
    bool isInitialized() const;
    void listenToInitializationUpdate(const velk::Callback<IPersistenceService>& callback);
    void checkContainerExistence(const Text& containerName, const velk::Callback<bool, Error>& callback);
    void listContainerNames(const Text& filter, const velk::Callback<Set<std::string>, Error>& callback);
    void requestContainer(const Maybe<ContainerDetails>& details,
                          const velk::Callback<IPersistenceContainer, Error>& callback);
    void requestContainer(const Text& containerName, bool encrypted,
                          const velk::Callback<IPersistenceContainer, Error>& callback);
    void requestStreamContainer(const Maybe<ContainerDetails>& details,
                                const velk::Callback<IStreamContainer, Error>& callback);
    void requestStreamContainer(const Text& containerName, bool encrypted,
                                const velk::Callback<IStreamContainer, Error>& callback);
    void deleteContainer(const Text& containerName, const velk::Callback<Error>& callback);
    void deleteContainer(const Maybe<ContainerDetails>& details, const velk::Callback<Error>& callback);
    Text getPublisherName() const;
    void setPublisherName(const Text& overridePublisherName);
    Text getPersistenceDefaultRootPath() const;
};

namespace PersistenceService {
std::shared_ptr<IPersistenceService> getService(const std::shared_ptr<IHub>& hub);
std::shared_ptr<IStreamDelegate> getDefaultStreamDelegate(const std::shared_ptr<IHub>& hub);
} // namespace PersistenceService

} // namespace velk::foundation

#include "sdk/foundation/persistence/PersistenceService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

void IPersistenceService::initializeWithStreamDelegate(const std::shared_ptr<IStreamDelegate>& streamDelegate)
{
    Call<"velk_foundation_IPersistenceService_initializeWithStreamDelegate">(m_handle, streamDelegate);
}

bool IPersistenceService::isInitialized() const
{
    return Call<"velk_foundation_IPersistenceService_isInitialized", bool>(m_handle);
}

void IPersistenceService::listenToInitializationUpdate(const velk::Callback<IPersistenceService>& callback)
{
    Call<"velk_foundation_IPersistenceService_listenToInitializationUpdate">(m_handle, callback);
}

void IPersistenceService::checkContainerExistence(const Text& containerName,
                                                  const velk::Callback<bool, Error>& callback)
{
    Call<"velk_foundation_IPersistenceService_checkContainerExistence">(m_handle, containerName, callback);
}

void IPersistenceService::listContainerNames(const Text& filter,
                                             const velk::Callback<Set<std::string>, Error>& callback)
{
    Call<"velk_foundation_IPersistenceService_listContainerNames">(m_handle, filter, callback);
}

void IPersistenceService::requestContainer(const Maybe<ContainerDetails>& details,
                                           const velk::Callback<IPersistenceContainer, Error>& callback)
{
    Call<"velk_foundation_IPersistenceService_requestContainer_0">(m_handle, details, callback);
}

void IPersistenceService::requestContainer(const Text& containerName, bool encrypted,
                                           const velk::Callback<IPersistenceContainer, Error>& callback)
{
    Call<"velk_foundation_IPersistenceService_requestContainer_1">(m_handle, containerName, encrypted, callback);
}

void IPersistenceService::requestStreamContainer(const Maybe<ContainerDetails>& details,
                                                 const velk::Callback<IStreamContainer, Error>& callback)
{
    Call<"velk_foundation_IPersistenceService_requestStreamContainer_0">(m_handle, details, callback);
}

void IPersistenceService::requestStreamContainer(const Text& containerName, bool encrypted,
                                                 const velk::Callback<IStreamContainer, Error>& callback)
{
    Call<"velk_foundation_IPersistenceService_requestStreamContainer_1">(m_handle, containerName, encrypted, callback);
}

void IPersistenceService::deleteContainer(const Text& containerName, const velk::Callback<Error>& callback)
{
    Call<"velk_foundation_IPersistenceService_deleteContainer_0">(m_handle, containerName, callback);
}

void IPersistenceService::deleteContainer(const Maybe<ContainerDetails>& details, const velk::Callback<Error>& callback)
{
    Call<"velk_foundation_IPersistenceService_deleteContainer_1">(m_handle, details, callback);
}

Text IPersistenceService::getPublisherName() const
{
    return Call<"velk_foundation_IPersistenceService_getPublisherName", Text>(m_handle);
}

void IPersistenceService::setPublisherName(const Text& overridePublisherName)
{
    Call<"velk_foundation_IPersistenceService_setPublisherName">(m_handle, overridePublisherName);
}

Text IPersistenceService::getPersistenceDefaultRootPath() const
{
    return Call<"velk_foundation_IPersistenceService_getPersistenceDefaultRootPath", Text>(m_handle);
}

std::shared_ptr<IPersistenceService> PersistenceService::getService(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_PersistenceService_getService", IPersistenceService>(hub);
}

std::shared_ptr<IStreamDelegate> PersistenceService::getDefaultStreamDelegate(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_PersistenceService_getDefaultStreamDelegate", IStreamDelegate>(hub);
}

} // namespace velk::foundation

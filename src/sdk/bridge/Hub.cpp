/*
 * Forwards each hub operation to a native entry, passing the hub's handle, and turns returned
 * handles into service wrappers. The exception is `addJob`, which also moves the job's entry in
 * `ObjectStore` from weak to strong, so that the native side can still reach the job after the
 * caller drops it.
 */
#include "sdk/bridge/Hub.h"

#include "sdk/bridge/Job.h"
#include "sdk/bridge/interop/Call.h"
#include "sdk/foundation/ApplicationLifecycleService.h"
#include "sdk/foundation/DirectorService.h"
#include "sdk/foundation/EnvironmentService.h"
#include "sdk/foundation/IdentityService.h"
#include "sdk/foundation/LoggingService.h"
#include "sdk/foundation/PlatformUserUpdates.h"
#include "sdk/foundation/network/NetworkService.h"
#include "sdk/foundation/network/RateLimitService.h"
#include "sdk/foundation/persistence/PersistenceService.h"

namespace velk::foundation {

void IHub::idle()
{
    Call<"velk_foundation_IHub_idle">(m_handle);
}

void IHub::invokeCallbacks()
{
    Call<"velk_foundation_IHub_invokeCallbacks_0">(m_handle);
}

// Passing 0 is not the same as passing nothing: 0 is the group that a `velk::Callback` gets by
// default, so this then skips callbacks of other groups.
void IHub::invokeCallbacks(std::uint32_t groupId)
{
    Call<"velk_foundation_IHub_invokeCallbacks_1">(m_handle, groupId);
}

Maybe<HubConfig> IHub::getConfig() const
{
    return Call<"velk_foundation_IHub_getConfig", HubConfig>(m_handle);
}

// In this and the getters below, the entry name and the wrapper type belong together and must be
// changed together.
std::shared_ptr<ILoggingService> IHub::getLoggingService() const
{
    return Call<"velk_foundation_IHub_getLoggingService", ILoggingService>(m_handle);
}

std::shared_ptr<IDirectorService> IHub::getDirectorService() const
{
    return Call<"velk_foundation_IHub_getDirectorService", IDirectorService>(m_handle);
}

std::shared_ptr<IApplicationLifecycleService> IHub::getApplicationLifecycleService() const
{
    return Call<"velk_foundation_IHub_getApplicationLifecycleService", IApplicationLifecycleService>(m_handle);
}

std::shared_ptr<IIdentityService> IHub::getIdentityService() const
{
    return Call<"velk_foundation_IHub_getIdentityService", IIdentityService>(m_handle);
}

std::shared_ptr<IPersistenceService> IHub::getPersistenceService() const
{
    return Call<"velk_foundation_IHub_getPersistenceService", IPersistenceService>(m_handle);
}

std::shared_ptr<IPlatformUserUpdateService> IHub::getPlatformUserUpdateService() const
{
    return Call<"velk_foundation_IHub_getPlatformUserUpdateService", IPlatformUserUpdateService>(m_handle);
}

std::shared_ptr<IPlatformUserUpdateListener> IHub::getPlatformUserUpdateListener() const
{
    return Call<"velk_foundation_IHub_getPlatformUserUpdateListener", IPlatformUserUpdateListener>(m_handle);
}

std::shared_ptr<INetworkService> IHub::getNetworkService() const
{
    return Call<"velk_foundation_IHub_getNetworkService", INetworkService>(m_handle);
}

std::shared_ptr<IEnvironmentService> IHub::getEnvironmentService() const
{
    return Call<"velk_foundation_IHub_getEnvironmentService", IEnvironmentService>(m_handle);
}

std::shared_ptr<IRateLimitService> IHub::getRateLimitService() const
{
    return Call<"velk_foundation_IHub_getRateLimitService", IRateLimitService>(m_handle);
}

void IHub::addJob(const std::shared_ptr<IJob>& job)
{
    // A null job has no handle or store entry to move, so it goes straight to the native entry.
    if (!job) {
        Call<"velk_foundation_IHub_addJob">(m_handle, job);
        return;
    }
    // Copied because `cleanup` sets the job's own handle to 0, while the rollback below still
    // needs the number.
    const Handle handle = job->GetHandle();
    // The strong entry is made before the weak one goes, so the handle has an entry throughout.
    ObjectStore::Add(job, IJob::Class(), handle);
    ObjectStore::RemoveWeakReference(handle, IJob::Class());
    // Must precede the native call: if a `cleanup` ran inside it, a later `Hold` would leave the
    // count raised for good.
    job->Hold();
    try {
        Call<"velk_foundation_IHub_addJob">(m_handle, job);
    } catch (...) {
        // No hub took it: it is the caller's again, and its native job ends with its last reference.
        job->LetGo();
        // The destructor destroys the native job only if it finds this weak entry, so it has to be
        // restored before the strong one goes.
        ObjectStore::AddWeakReference(job, IJob::Class(), handle);
        ObjectStore::Remove(handle);
        throw;
    }
}

std::shared_ptr<IHub> Hub::create(const Maybe<HubConfig>& config)
{
    return Create<"velk_foundation_Hub_create", IHub>(config);
}

} // namespace velk::foundation

/*
 * Lets the native hub drive C++ jobs: `Register` gives the native side a handle and three
 * functions, which look the job up by that handle and call its virtual methods. A job starts with
 * a weak store entry, gets a strong one in `IHub::addJob`, and loses it in `cleanup`.
 */
#include "sdk/bridge/Job.h"

#include "sdk/bridge/interop/Call.h"

#include <atomic>

namespace velk::foundation {
namespace {

std::atomic<std::size_t> g_held = 0;

/// The reference taken here carries the job through a `cleanup` that ends the last other one.
template <typename Step>
void WithJob(Handle handle, Step step) noexcept
{
    CallFrame::Contain([&] {
        if (auto job = ObjectStore::Get<IJob>(handle)) {
            CallFrame::DropLater(job);
            step(*job);
        }
    });
}

void velk_foundation_IJob_execute(Handle handle) noexcept
{
    WithJob(handle, [](IJob& job) { job.execute(); });
}

void velk_foundation_IJob_cleanup(Handle handle) noexcept
{
    WithJob(handle, [](IJob& job) { job.cleanup(); });
}

/// A job that is gone, or cannot say, counts as done: the hub would otherwise ask for ever.
std::int32_t velk_foundation_IJob_isDone(Handle handle) noexcept
{
    bool isDone = true;
    WithJob(handle, [&](IJob& job) { isDone = job.isDone(); });
    return isDone;
}

} // namespace

IJob::~IJob()
{
    // True only while the weak entry stands; after `cleanup` the handle is 0 and the native job is
    // left alone.
    if (m_handle != 0 && ObjectStore::RemoveWeakReference(m_handle, this, Class())) {
        const CallFrame frame;
        CallFrame::Contain([&] { Call<"velk_foundation_IJob_destroy">(m_handle); });
    }
}

WrapperClass& IJob::Class()
{
    static WrapperClass type;
    return type;
}

std::size_t IJob::HeldCount()
{
    return g_held;
}

void IJob::Hold()
{
    // The flag makes repeated calls count once, so the total cannot drift.
    if (!std::exchange(m_isHeld, true))
        ++g_held;
}

void IJob::LetGo()
{
    if (std::exchange(m_isHeld, false))
        --g_held;
}

void IJob::cleanup()
{
    LetGo();
    // The handle is zeroed before the entry goes, so a second `cleanup`, or a destructor set off
    // by the removal, does nothing more with it.
    if (m_handle != 0)
        ObjectStore::Remove(std::exchange(m_handle, 0));
}

void IJob::Register(const std::shared_ptr<IJob>& job)
{
    // Comes first, as the native calls below identify the job by this handle.
    job->m_handle = ObjectStore::AddWeakReference(job, Class());
    Call<"velk_foundation_IJob_create">(job);
    Call<"velk_foundation_IJob_setExecute">(job, &velk_foundation_IJob_execute);
    Call<"velk_foundation_IJob_setCleanup">(job, &velk_foundation_IJob_cleanup);
    Call<"velk_foundation_IJob_setIsDone", bool>(job, &velk_foundation_IJob_isDone);
}

} // namespace velk::foundation

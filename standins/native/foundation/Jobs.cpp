#include "native/core/Entry.h"

namespace native {
namespace {

using Step = void (*)(Handle);
using Question = std::int32_t (*)(Handle);

/// The program's job. Once handed to a hub, each `idle` executes it until it is done, then has it clean up and
/// forgets it; a hub that ends first has it clean up all the same, so that the program lets go of it.
class Job : public Object {
public:
    explicit Job(Handle handle) : m_handle(handle) {}

    Step execute = nullptr;
    Step cleanup = nullptr;
    Question isDone = nullptr;

    void Start(Hub& hub)
    {
        m_owner = hub.Shared(&hub);
        hub.TakeTurns(Shared(this));
    }

    /// A job that no hub can take is cleaned up at once, or the program would hold it for ever.
    void Refuse()
    {
        if (cleanup)
            AfterUnlock([cleanup = cleanup, handle = m_handle] { cleanup(handle); });
        Object::Unregister();
    }

    Hub* OwningHub() override { return m_owner.lock().get(); }

    void Idle() override
    {
        if (!IsRunning() || m_isStepping)
            return;
        m_isStepping = true;
        AfterUnlock([self = Shared(this)] { self->TakeTurn(); });
    }

    void Unregister() override
    {
        if (IsRunning()) {
            m_owner.reset();
            if (cleanup)
                AfterUnlock([cleanup = cleanup, handle = m_handle] { cleanup(handle); });
        }
        Object::Unregister();
    }

private:
    bool IsRunning() const { return !m_owner.expired(); }

    /// Runs without the lock: the job is the program's code, which may call the SDK.
    void TakeTurn()
    {
        if (execute)
            execute(m_handle);
        const bool isFinished = !isDone || isDone(m_handle) != 0;
        const Lock lock;
        m_isStepping = false;
        if (isFinished)
            Unregister();
    }

    const Handle m_handle;
    std::weak_ptr<Hub> m_owner;
    bool m_isStepping = false;
};

} // namespace

VELK_ENTRY(velk_foundation_IJob_create, [](Handle handle) { std::make_shared<Job>(handle)->Register(handle); });
VELK_ENTRY(velk_foundation_IJob_setExecute, [](Job& self, Step execute) { self.execute = execute; });
VELK_ENTRY(velk_foundation_IJob_setCleanup, [](Job& self, Step cleanup) { self.cleanup = cleanup; });
VELK_ENTRY(velk_foundation_IJob_setIsDone, [](Job& self, Question isDone) {
    self.isDone = isDone;
    return true;
});
VELK_ENTRY(velk_foundation_IJob_destroy, Destroyer<Job>);
VELK_ENTRY(velk_foundation_IHub_addJob, [](const std::shared_ptr<Hub>& hub, Job& job) {
    if (hub && hub->IsOpen())
        job.Start(*hub);
    else
        job.Refuse();
});

} // namespace native

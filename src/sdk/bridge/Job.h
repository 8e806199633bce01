#pragma once

#include "sdk/bridge/interop/Wrapper.h"

namespace velk::foundation {

/// Work that the hub runs: it executes the job until it is done, then has it clean up. Make one with `IJob::Make`.
class IJob : public IHandle {
public:
    ~IJob() override;

    template <std::derived_from<IJob> Job, typename... Arguments>
    static std::shared_ptr<Job> Make(Arguments&&... arguments)
    {
        auto job = std::make_shared<Job>(std::forward<Arguments>(arguments)...);
        Register(job);
        return job;
    }

    static WrapperClass& Class();
    /// The jobs that a hub holds and has not yet had clean up: while there are any, each `idle` has work to do.
    static std::size_t HeldCount();

    virtual void execute() = 0;

    /// Ends the handle table's hold on the job; an override must call it.
    virtual void cleanup();
    virtual bool isDone() = 0;

protected:
    IJob() : IHandle(0) {}

private:
    friend class IHub;

    static void Register(const std::shared_ptr<IJob>& job);
    /// Counts the job as held until its cleanup.
    void Hold();
    void LetGo();

    bool m_isHeld = false;
};

} // namespace velk::foundation

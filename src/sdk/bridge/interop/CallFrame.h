#pragma once

#include <exception>
#include <memory>
#include <vector>

namespace velk {

/// One running native entry. It holds what must wait until the C frames below it have returned.
///
///     hub.invokeCallbacks() --> C entry --> thunk --> action
///          ^  CallFrame                       |         | throws
///          '-- rethrown here <-- kept by Contain <------'
class CallFrame {
public:
    CallFrame();
    ~CallFrame();
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

    /// Runs program code that the native side called. No exception leaves it.
    template <typename Work>
    static void Contain(Work work) noexcept
    {
        try {
            work();
        } catch (...) {
            KeepCurrentException();
        }
    }

    /// Lets an object go after this thread's entry has returned, as its destructor may call the SDK.
    static void DropLater(std::shared_ptr<void> object);

    /// Throws the first exception that was contained; the frame warns of any that it cannot throw.
    void Rethrow();

private:
    static void KeepCurrentException() noexcept;

    CallFrame* m_outer;
    std::exception_ptr m_exception;
    std::vector<std::shared_ptr<void>> m_dropped;
};

} // namespace velk

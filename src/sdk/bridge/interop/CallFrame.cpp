/*
 * Links the native entries running on a thread into a stack through innermost, so that what a
 * nested entry drops or throws goes to its own frame and not to an outer one.
 */
#include "sdk/bridge/interop/CallFrame.h"

#include "sdk/bridge/interop/Warning.h"

#include <utility>

namespace velk {
namespace {

thread_local CallFrame* innermost = nullptr;

void WarnOfLost(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Warn(std::string("An exception had no caller to reach: ") + error.what());
    } catch (...) {
        Warn("An exception had no caller to reach.");
    }
}

} // namespace

CallFrame::CallFrame() : m_outer(std::exchange(innermost, this)) {}

CallFrame::~CallFrame()
{
    // Unlinked before the warning and before the members end, so whatever their destructors drop
    // goes to the outer frame and not to this one.
    innermost = m_outer;
    if (m_exception)
        WarnOfLost(m_exception);
}

void CallFrame::DropLater(std::shared_ptr<void> object)
{
    if (innermost)
        innermost->m_dropped.push_back(std::move(object));
}

void CallFrame::Rethrow()
{
    if (m_exception)
        std::rethrow_exception(std::exchange(m_exception, nullptr));
}

void CallFrame::KeepCurrentException() noexcept
{
    if (innermost && !innermost->m_exception)
        innermost->m_exception = std::current_exception();
    else
        WarnOfLost(std::current_exception());
}

} // namespace velk

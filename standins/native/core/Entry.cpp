#include "native/core/Entry.h"

namespace native::entry {

Error CurrentError()
{
    try {
        throw;
    } catch (const Failure& failure) {
        return failure.error;
    } catch (const std::exception& exception) {
        return MakeError(Code::SYSTEM_UNEXPECTED, exception.what());
    } catch (...) {
        return MakeError(Code::UNKNOWN, "The call failed");
    }
}

} // namespace native::entry

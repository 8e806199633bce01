#pragma once

namespace velk {

/// The one `T` of the process. It is never destroyed, as a wrapper held by a static may end after it would be.
template <typename T>
T& Immortal()
{
    static T& instance = *new T;
    return instance;
}

} // namespace velk

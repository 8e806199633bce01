#pragma once

#include <memory>
#include <typeinfo>

namespace engine {

namespace detail {
std::shared_ptr<void>& KeptSlot(const std::type_info& type);
} // namespace detail

/// One value of the type for the running app, made on first use and gone with the app's scenes: what a screen that
/// is let go while hidden finds again when it is made anew.
template <typename T>
T& Kept()
{
    std::shared_ptr<void>& slot = detail::KeptSlot(typeid(T));
    if (!slot)
        slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

} // namespace engine

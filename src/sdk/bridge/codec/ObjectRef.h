#pragma once

#include "sdk/bridge/Types.h"

namespace velk {

/// A record's member that names a native object: the handle that crosses, and on the program's side its wrapper.
template <typename T>
class ObjectRef {
public:
    using Object = T;

    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}

    template <std::derived_from<T> Derived>
    ObjectRef(std::shared_ptr<Derived> object) : m_handle(object ? object->GetHandle() : 0), m_object(std::move(object))
    {
    }

    /// For the native side, which has no wrappers.
    static ObjectRef HandleOnly(Handle handle)
    {
        ObjectRef reference;
        reference.m_handle = handle;
        return reference;
    }

    Handle GetHandle() const { return m_handle; }
    const std::shared_ptr<T>& get() const { return m_object; }
    T* operator->() const { return m_object.get(); }
    explicit operator bool() const { return m_handle != 0; }

private:
    Handle m_handle = 0;
    std::shared_ptr<T> m_object;
};

} // namespace velk

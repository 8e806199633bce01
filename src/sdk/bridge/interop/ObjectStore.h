#pragma once

#include "sdk/bridge/interop/Wrapper.h"

namespace velk {

/// The process's table from handles to wrappers. Safe on any thread; it does nothing before `Init`.
///
///     callers --shared_ptr--> wrapper --handle--> native object
///                                ^                     ^
///              ObjectStore --weak_ptr                  '-- destroyed with the last wrapper of its class
///
/// Both sides draw handles from its counter. Callers may also name a handle themselves, which another class may be
/// using, so look-ups and "the last wrapper" go by handle and class.
///
/// Locks, outermost first: the wrapper's class, get-or-create, then one map at a time.
class ObjectStore {
public:
    /// Hands `GetUniqueHandle` to the native side, once.
    static void Init();
    static Handle GetUniqueHandle() noexcept;

    /// A new wrapper under a fresh handle, for which the caller has the native object made.
    template <NativeBacked T>
    static std::shared_ptr<T> WithFreshHandle()
    {
        auto object = std::make_shared<T>(WrapperKey(0));
        object->SetHandle(AddWeakReference(object, T::Class()));
        return object;
    }

    /// A new wrapper of a native object that exists already.
    template <NativeBacked T>
    static std::shared_ptr<T> FromHandle(Handle handle)
    {
        auto object = std::make_shared<T>(WrapperKey(handle));
        const std::lock_guard lock(T::GetHandleLock());
        AddWeakReference(object, T::Class(), handle);
        return object;
    }

    template <NativeBacked T>
    static std::shared_ptr<T> Get(Handle handle)
    {
        return std::dynamic_pointer_cast<T>(Get(handle, T::Class()));
    }

    /// The handle's live wrapper, or else a new one; none for handle 0.
    template <NativeBacked T>
    static std::shared_ptr<T> GetOrCreate(Handle handle)
    {
        if (handle == 0)
            return nullptr;
        const std::lock_guard classLock(T::GetHandleLock());
        const std::lock_guard lock(GetOrCreateLock());
        if (auto object = Get<T>(handle))
            return object;
        auto object = std::make_shared<T>(WrapperKey(handle));
        AddWeakReference(object, T::Class(), handle);
        return object;
    }

    /// Keeps the object alive until `Remove`. These throw `std::invalid_argument` for a handle that is taken.
    static Handle Add(std::shared_ptr<IHandle> object, const WrapperClass& type);
    static void Add(std::shared_ptr<IHandle> object, const WrapperClass& type, Handle handle);
    static bool Remove(Handle handle);

    static Handle AddWeakReference(const std::shared_ptr<IHandle>& object, const WrapperClass& type);
    static void AddWeakReference(const std::shared_ptr<IHandle>& object, const WrapperClass& type, Handle handle);

    /// Drops all of the class's references under the handle; whether there were any.
    static bool RemoveWeakReference(Handle handle, const WrapperClass& type);

    /// Drops one object's reference; true when that leaves the class no live one under the handle.
    static bool RemoveWeakReference(Handle handle, const IHandle* object, const WrapperClass& type);

private:
    static std::shared_ptr<IHandle> Get(Handle handle, const WrapperClass& type);
    static std::mutex& GetOrCreateLock();
};

} // namespace velk

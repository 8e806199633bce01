#pragma once

#include "sdk/bridge/Types.h"
#include "sdk/bridge/interop/EntrySignatures.h"
#include "sdk/bridge/interop/NativeEntry.h"

#include <mutex>

namespace velk {

class ObjectStore;

/// What a wrapper's constructor takes. Only the handle table makes one, so no wrapper escapes registration.
class WrapperKey {
public:
    const Handle handle;

private:
    friend ObjectStore;
    explicit WrapperKey(Handle value) : handle(value) {}
};

/// A class of wrappers. Its lock keeps its look-ups apart from its destructions; its address tells it from others.
struct WrapperClass {
    std::recursive_mutex lock;
};

/// The program's side of a native object: its handle and nothing else.
class IHandle {
public:
    virtual ~IHandle() = default;
    IHandle(const IHandle&) = delete;
    IHandle& operator=(const IHandle&) = delete;

    Handle GetHandle() const { return m_handle; }
    void SetHandle(Handle handle) { m_handle = handle; }

protected:
    explicit IHandle(Handle handle) : m_handle(handle) {}

    /// Unregisters this wrapper and, when it was the last of its class under the handle, calls `destroy`.
    void Finalize(WrapperClass& type, NativeEntry& destroy) noexcept;

    Handle m_handle;
};

/// The base of a wrapper class, which is known by its destroy entry. See `ObjectStore` for who owns what.
template <EntryName destroyEntry>
class Wrapper : public IHandle {
    static_assert(signatures::kMatches<destroyEntry, void(Handle)>, "a destroy entry takes the handle alone");

public:
    explicit Wrapper(WrapperKey key) : IHandle(key.handle) {}
    ~Wrapper() override { Finalize(Class(), nativeEntry<destroyEntry>); }

    static WrapperClass& Class()
    {
        static WrapperClass type;
        return type;
    }

    static std::recursive_mutex& GetHandleLock() { return Class().lock; }
};

template <typename T>
concept NativeBacked = std::is_base_of_v<IHandle, T>;

/// How a `T` arrives from the native side, where all but primitives may be absent.
template <typename T>
using Nullable = std::conditional_t<std::is_void_v<T> || Primitive<T> || kIsInstance<T, std::optional>, T,
                                    std::conditional_t<NativeBacked<T>, std::shared_ptr<T>, Maybe<T>>>;

} // namespace velk

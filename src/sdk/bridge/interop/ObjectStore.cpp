/*
 * Keeps two maps from handles to wrappers: a weak one, through which a live wrapper is found
 * again, and a strong one that holds wrappers alive until they are removed. A wrapper's destructor
 * reaches the weak map through `IHandle::Finalize`, and the answer it gets decides whether the
 * native object is destroyed. Until `Init` has run, handles come out as 0 and additions are
 * dropped. Each map has its own lock, and no method here holds both.
 */
#include "sdk/bridge/interop/ObjectStore.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/interop/HandleCounter.h"
#include "sdk/bridge/interop/Immortal.h"

#include <algorithm>

namespace velk {
namespace {

struct WeakReference {
    const IHandle* identity; // still tells the wrapper while its destructor runs
    std::weak_ptr<IHandle> target;
};

// The map's key is the handle alone, so the class is kept here for `Get` to compare.
struct StrongReference {
    const WrapperClass* type;
    std::shared_ptr<IHandle> target;
};

struct Table {
    std::mutex initLock;
    std::atomic<bool> isInit = false;
    HandleCounter handles;
    std::mutex getOrCreateLock;

    std::mutex weakLock;
    std::map<std::pair<Handle, const WrapperClass*>, std::vector<WeakReference>> weakObjects;

    std::mutex strongLock;
    std::map<Handle, StrongReference> strongObjects;
};

Table& table()
{
    return Immortal<Table>();
}

[[noreturn]] void ThrowTaken(Handle handle)
{
    throw std::invalid_argument("The handle " + std::to_string(handle) + " is in use already");
}

} // namespace

void ObjectStore::Init()
{
    const std::lock_guard lock(table().initLock);
    if (table().isInit)
        return;
    Call<"setGetUniqueHandleFunc">(&GetUniqueHandle);
    // Set last: if the call throws, the flag stays false and a later `Init` tries again.
    table().isInit = true;
}

Handle ObjectStore::GetUniqueHandle() noexcept
{
    return table().isInit ? table().handles.Draw() : 0;
}

Handle ObjectStore::Add(std::shared_ptr<IHandle> object, const WrapperClass& type)
{
    const Handle handle = GetUniqueHandle();
    Add(std::move(object), type, handle);
    return handle;
}

void ObjectStore::Add(std::shared_ptr<IHandle> object, const WrapperClass& type, Handle handle)
{
    if (!table().isInit)
        return;
    const std::lock_guard lock(table().strongLock);
    // The entry takes a copy, so on a duplicate the parameter still owns the object, and a last
    // release happens only after the lock is gone.
    if (!table().strongObjects.try_emplace(handle, StrongReference{&type, object}).second)
        ThrowTaken(handle);
}

bool ObjectStore::Remove(Handle handle)
{
    std::unique_lock lock(table().strongLock);
    // Extracting moves the entry out without destroying the object. `removed` dies before `lock`
    // does, so without the early unlock the destructor would run inside the lock.
    const auto removed = table().strongObjects.extract(handle);
    lock.unlock(); // the object's destructor comes back here
    return !removed.empty();
}

Handle ObjectStore::AddWeakReference(const std::shared_ptr<IHandle>& object, const WrapperClass& type)
{
    const Handle handle = GetUniqueHandle();
    if (handle == 0)
        return 0;
    const std::lock_guard lock(table().weakLock);
    if (!table().weakObjects.try_emplace({handle, &type}, 1, WeakReference{object.get(), object}).second)
        ThrowTaken(handle);
    return handle;
}

void ObjectStore::AddWeakReference(const std::shared_ptr<IHandle>& object, const WrapperClass& type, Handle handle)
{
    if (!table().isInit)
        return;
    const std::lock_guard lock(table().weakLock);
    // Several wrappers may share one handle and class: two `FromHandle` calls for 7 leave two
    // references in one vector.
    table().weakObjects[{handle, &type}].push_back({object.get(), object});
}

bool ObjectStore::RemoveWeakReference(Handle handle, const WrapperClass& type)
{
    const std::lock_guard lock(table().weakLock);
    return table().weakObjects.erase({handle, &type}) > 0;
}

bool ObjectStore::RemoveWeakReference(Handle handle, const IHandle* object, const WrapperClass& type)
{
    const std::lock_guard lock(table().weakLock);
    const auto found = table().weakObjects.find({handle, &type});
    if (found == table().weakObjects.end())
        return false;
    auto& references = found->second;
    std::erase_if(references, [&](const WeakReference& reference) { return reference.identity == object; });
    // An expired reference is a wrapper whose destructor has still to get here. If two wrappers of
    // handle 7 expire together, the first to arrive erases the entry and gets true, the second
    // finds nothing and gets false, so the native object is destroyed once.
    if (std::ranges::any_of(references, [](const WeakReference& reference) { return !reference.target.expired(); }))
        return false;
    table().weakObjects.erase(found);
    return true;
}

std::shared_ptr<IHandle> ObjectStore::Get(Handle handle, const WrapperClass& type)
{
    {
        const std::lock_guard lock(table().weakLock);
        if (const auto found = table().weakObjects.find({handle, &type}); found != table().weakObjects.end()) {
            for (const WeakReference& reference : found->second) {
                if (auto object = reference.target.lock())
                    return object;
            }
        }
    }
    const std::lock_guard lock(table().strongLock);
    const auto found = table().strongObjects.find(handle);
    return found != table().strongObjects.end() && found->second.type == &type ? found->second.target : nullptr;
}

std::mutex& ObjectStore::GetOrCreateLock()
{
    return table().getOrCreateLock;
}

} // namespace velk

/*
 * Keeps two maps: the table from each handle to the object it names, and one from handles that
 * have left it to the hub they belonged to. Publish draws a handle if need be and enters the
 * object; Unregister moves the handle to the second map while the hub is open, so FormerHub can
 * still find that hub. Both maps are shared by all hubs and rely on the caller's `Lock`.
 */
#include "native/core/Object.h"

#include "native/core/Hub.h"
#include "sdk/bridge/interop/Immortal.h"

namespace native {
namespace {

struct Table : std::map<Handle, std::shared_ptr<Object>> {};

Table& table()
{
    return velk::Immortal<Table>();
}

/// The hub of each object that has left the table while its hub is open.
struct Former : std::map<Handle, std::weak_ptr<Hub>> {};

Former& former()
{
    return velk::Immortal<Former>();
}

} // namespace

Object::Object(Hub& hub) : m_hub(hub.Shared(&hub)) {}

void Object::Register(Handle handle)
{
    m_handle = handle;
    // A handle that is already taken keeps its object, and the former hub is forgotten only if
    // this object really entered.
    if (handle != 0 && table().try_emplace(handle, shared_from_this()).second)
        former().erase(handle);
}

Handle Object::Publish()
{
    if (m_hub && !m_hub->IsOpen())
        return 0;
    Register(m_handle != 0 ? m_handle : Program::DrawHandle());
    return m_handle;
}

void Object::Unregister()
{
    // Handle 0 is never in the table, so an object that isn't registered, or has already left,
    // stops here.
    if (FindObject(m_handle).get() != this)
        return;
    if (m_hub && m_hub->IsOpen())
        former()[m_handle] = m_hub;
    // The lambda carries the table's reference out, so a destructor that this sets off runs after
    // the lock is let go.
    AfterUnlock([ending = std::move(table().extract(m_handle).mapped())] {});
}

Hub* FormerHub(Handle handle)
{
    const auto found = former().find(handle);
    if (found == former().end())
        return nullptr;
    const auto hub = found->second.lock();
    return hub && hub->IsOpen() ? hub.get() : nullptr;
}

void ForgetFormerObjects(const Hub& hub)
{
    std::erase_if(former(), [&](const auto& entry) {
        const auto known = entry.second.lock();
        return !known || known.get() == &hub;
    });
}

std::shared_ptr<Object> FindObject(Handle handle)
{
    const auto found = table().find(handle);
    return found == table().end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Object>> AllObjects()
{
    std::vector<std::shared_ptr<Object>> objects;
    for (const auto& [handle, object] : table())
        objects.push_back(object);
    return objects;
}

} // namespace native

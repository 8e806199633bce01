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

} // namespace

Object::Object(Hub& hub) : m_hub(hub.Shared(&hub)) {}

void Object::Register(Handle handle)
{
    m_handle = handle;
    if (handle != 0)
        table().try_emplace(handle, shared_from_this());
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
    if (FindObject(m_handle).get() == this)
        AfterUnlock([ending = std::move(table().extract(m_handle).mapped())] {});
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

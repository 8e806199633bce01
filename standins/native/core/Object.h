#pragma once

#include "native/core/Program.h"

namespace native {

class Hub;

/// Something the program can name by a handle. The table of objects holds it until it is destroyed or its hub is.
///
/// All of this needs the `Lock`. Destructors run without it, so that they may join a thread that takes it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    explicit Object(Hub& hub);
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Only for an object that was given one.
    Hub& hub() const { return *m_hub; }
    virtual Hub* OwningHub() { return m_hub.get(); }

    /// The object's turn in its hub's `idle`.
    virtual void Idle() {}

    /// Enters the table under the handle that the program drew.
    void Register(Handle handle);

    /// The handle to give the program: drawn at first need, and valid again if the program had let it go.
    Handle Publish();

    /// Leaves the table.
    virtual void Unregister();

    template <typename T>
    std::shared_ptr<T> Shared(T* self)
    {
        return {shared_from_this(), self};
    }

private:
    std::shared_ptr<Hub> m_hub;
    Handle m_handle = 0;
};

std::shared_ptr<Object> FindObject(Handle handle);
std::vector<std::shared_ptr<Object>> AllObjects();

/// The open hub of the object that the handle named before it left the table, or null.
Hub* FormerHub(Handle handle);

/// Lets go of what the table remembers of the hub's objects, as the hub ends.
void ForgetFormerObjects(const Hub& hub);

/// Null also when the handle is another class's.
template <typename T>
std::shared_ptr<T> Find(Handle handle)
{
    return std::dynamic_pointer_cast<T>(FindObject(handle));
}

/// The body of a create entry: `VELK_ENTRY(..._createService, Creator<MyService>);`
template <typename T>
inline constexpr auto Creator = [](Handle handle, Hub& hub) {
    std::make_shared<T>(hub)->Register(handle);
    return handle;
};

/// The body of a destroy entry.
template <typename T>
inline constexpr auto Destroyer = [](T& object) { object.Unregister(); };

} // namespace native

#include "native/core/Entry.h"

namespace native {
namespace {

/// A callback object of the libraries' own, which the program may hold by handle. None of ours hands one out yet.
struct NativeCallback : Object {
    using Object::Object;

    std::uint32_t groupId = 0;
    bool isValid = true;
};

} // namespace

VELK_ENTRY(velk_foundation_Callback_getGroupId, [](NativeCallback& self) { return self.groupId; });
VELK_ENTRY(velk_foundation_Callback_setGroupId,
           [](NativeCallback& self, std::uint32_t groupId) { self.groupId = groupId; });
VELK_ENTRY(velk_foundation_Callback_isValid, [](NativeCallback& self) { return self.isValid; });
VELK_ENTRY(velk_foundation_Callback_reset, [](NativeCallback& self) { self.isValid = false; });
VELK_ENTRY(velk_foundation_Callback_destroy, Destroyer<NativeCallback>);

} // namespace native

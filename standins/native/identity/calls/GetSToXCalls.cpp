#include "native/identity/IdentityClient.h"
#include "sdk/identity/messages/Get.h"

VELK_IDENTITY_GET_S_TO_X_CALLS(NATIVE_IDENTITY_ENTRY)

#include "native/identity/IdentityClient.h"
#include "sdk/identity/messages/Get.h"

VELK_IDENTITY_GET_B_TO_I_CALLS(NATIVE_IDENTITY_ENTRY)

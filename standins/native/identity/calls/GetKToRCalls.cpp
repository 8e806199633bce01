#include "native/identity/IdentityClient.h"
#include "sdk/identity/messages/Get.h"

VELK_IDENTITY_GET_K_TO_R_CALLS(NATIVE_IDENTITY_ENTRY)

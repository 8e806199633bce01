#include "native/identity/IdentityClient.h"
#include "sdk/identity/messages/Post.h"

VELK_IDENTITY_POST_CALLS(NATIVE_IDENTITY_ENTRY)

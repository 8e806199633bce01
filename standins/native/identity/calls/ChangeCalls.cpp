#include "native/identity/IdentityClient.h"
#include "sdk/identity/messages/Delete.h"
#include "sdk/identity/messages/Migrate.h"
#include "sdk/identity/messages/Put.h"

VELK_IDENTITY_DELETE_CALLS(NATIVE_IDENTITY_ENTRY)
VELK_IDENTITY_MIGRATE_CALLS(NATIVE_IDENTITY_ENTRY)
VELK_IDENTITY_PUT_CALLS(NATIVE_IDENTITY_ENTRY)

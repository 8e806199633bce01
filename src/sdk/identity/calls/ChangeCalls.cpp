#include "sdk/identity/calls/DefineCall.h"

namespace velk::kivoid::grpc::model {

VELK_IDENTITY_DELETE_CALLS(VELK_IDENTITY_DEFINE_CALL)
VELK_IDENTITY_MIGRATE_CALLS(VELK_IDENTITY_DEFINE_CALL)
VELK_IDENTITY_PUT_CALLS(VELK_IDENTITY_DEFINE_CALL)

} // namespace velk::kivoid::grpc::model

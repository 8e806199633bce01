#include "sdk/identity/calls/DefineCall.h"

namespace velk::kivoid::grpc::model {

VELK_IDENTITY_POST_CALLS(VELK_IDENTITY_DEFINE_CALL)

} // namespace velk::kivoid::grpc::model

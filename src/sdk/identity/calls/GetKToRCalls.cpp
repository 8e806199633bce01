#include "sdk/identity/calls/DefineCall.h"

namespace velk::kivoid::grpc::model {

VELK_IDENTITY_GET_K_TO_R_CALLS(VELK_IDENTITY_DEFINE_CALL)

} // namespace velk::kivoid::grpc::model

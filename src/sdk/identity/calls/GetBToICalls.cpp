#include "sdk/identity/calls/DefineCall.h"

namespace velk::kivoid::grpc::model {

VELK_IDENTITY_GET_B_TO_I_CALLS(VELK_IDENTITY_DEFINE_CALL)

} // namespace velk::kivoid::grpc::model

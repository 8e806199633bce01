#include "sdk/identity/calls/DefineCall.h"

namespace velk::kivoid::grpc::model {

VELK_IDENTITY_GET_S_TO_X_CALLS(VELK_IDENTITY_DEFINE_CALL)

} // namespace velk::kivoid::grpc::model

#pragma once

#include "sdk/bridge/interop/Call.h"
#include "sdk/identity/IdentityServiceService.h"

// Every call is the same one: its request, then its callback, then its context, to the entry of its own name.
#define VELK_IDENTITY_DEFINE_CALL(operation, Operation)                                                                \
    void IIdentityServiceService::operation(const Maybe<Operation##Request>& request,                                  \
                                            const Callback<Operation##Response, foundation::Error>& callback,          \
                                            const Maybe<foundation::ClientContext>& context)                           \
    {                                                                                                                  \
        velk::Call<"velk_kivoid_grpc_model_IIdentityServiceService_" #operation>(m_handle, request, callback,          \
                                                                                 context);                             \
    }

#pragma once

#include "native/core/Entry.h"
#include "native/identity/Answers.h"
#include "sdk/foundation/network/ClientContext.h"
#include "sdk/identity/Calls.h"

namespace native::identity {

/// The library's side of one identity client. Its calls answer through the hub it was made on.
class Client : public Object {
public:
    using Object::Object;
};

/// The body of a call's entry: the request and the context are read, which frees them, and the answer is queued for
/// the pump of the callback's group.
template <typename Request, typename Response, velk::EntryName entry>
inline constexpr auto Answering = [](Client&, const Maybe<Request>&, const Reply<Maybe<Response>, Maybe<Error>>& reply,
                                     const Maybe<velk::foundation::ClientContext>&) {
    Answer answer = TakeAnswer(entry.text);
    reply(answer.response.has_value() ? std::any_cast<Maybe<Response>>(answer.response) : std::nullopt,
          std::move(answer.error));
};

} // namespace native::identity

#define NATIVE_IDENTITY_ENTRY(operation, Operation)                                                                    \
    VELK_ENTRY(velk_kivoid_grpc_model_IIdentityServiceService_##operation,                                             \
               ::native::identity::Answering<velk::kivoid::grpc::model::Operation##Request,                            \
                                             velk::kivoid::grpc::model::Operation##Response,                           \
                                             "velk_kivoid_grpc_model_IIdentityServiceService_" #operation>);

#pragma once

#include "native/core/Errors.h"
#include "native/core/Program.h"

#include <any>
#include <string>

/// What the identity service would have said. With no peer behind the library, a call that a test has not given an
/// answer to reports `NOT_IMPLEMENTED`.
namespace native::identity {

struct Answer {
    std::any response; // the call's `Maybe<Response>`
    Maybe<Error> error;
};

/// Answers the entry's next call, named in full as `FailNext` names it.
void AnswerNextWith(const std::string& entry, Answer answer);

template <typename Response>
void AnswerNext(const std::string& entry, Maybe<Response> response, Maybe<Error> error = std::nullopt)
{
    AnswerNextWith(entry, {std::move(response), std::move(error)});
}

/// The answer for this call of the entry, which is then spent.
Answer TakeAnswer(std::string_view entry);

} // namespace native::identity

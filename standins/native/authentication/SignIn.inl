#pragma once

#include "native/authentication/Background.h"
#include "native/core/Entry.h"

namespace native::signin {

template <typename... Values, typename Work>
void Answer(std::stop_token stop, const Reply<Values...>& reply, Work work)
{
    InBackground(stop, [reply, work = std::move(work)](std::stop_token stopping) {
        try {
            std::apply(reply, work(stopping));
        } catch (...) {
            reply.Fail(entry::CurrentError());
        }
    });
}

} // namespace native::signin

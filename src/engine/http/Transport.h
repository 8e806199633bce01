#pragma once

#include "engine/http/Http.h"

#include <utility>
#include <vector>

namespace engine::http {

/// The exchanges themselves, on libcurl's multi interface. They live in a module of their own (`libtrelm_http.so`),
/// loaded with the first request, so that a start that sends nothing loads none of it.
/// The client in front of it keeps the owners and the completions.
class Transport {
public:
    struct Finished {
        RequestId id;
        Response response;
    };

    virtual ~Transport() = default;

    /// Starts an exchange, which follows its redirects as the request allows until it has a response.
    virtual void Start(RequestId id, Request request, int silenceLimit, const QString& extraCaFile) = 0;
    /// Ends an exchange; its response is never given. An unknown or finished one is ignored.
    virtual void Stop(RequestId id) = 0;
    /// Moves the exchanges on and hands over those that have finished, in the order they finished.
    virtual std::vector<Finished> Perform() = 0;
    /// Sleeps until `Perform` has something to do, at most for the given time.
    virtual void Wait(int milliseconds) = 0;
};

using MakeTransport = Transport* (*)();

} // namespace engine::http

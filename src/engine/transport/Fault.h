#pragma once

#include "engine/http/Http.h"

namespace engine::http {

/// Why an exchange failed. The texts are those that logs and people already know for each case.
enum class Fault {
    None,
    BadAddress,
    RefusedScheme,
    Resolve,
    Connect,
    Timeout,
    CaFile,
    Tls,
    Certificate,
    Send,
    Receive,
    GotNothing,
    WeirdReply,
    PartialAnswer,
    BadEncoding,
    Oversize,
};

inline const char* FaultText(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return "No error";
    case Fault::BadAddress:
        return "URL using bad/illegal format or missing URL";
    case Fault::RefusedScheme:
        return "Unsupported protocol";
    case Fault::Resolve:
        return "Couldn't resolve host name";
    case Fault::Connect:
        return "Couldn't connect to server";
    case Fault::Timeout:
        return "Timeout was reached";
    case Fault::CaFile:
        return "Problem with the SSL CA cert (path? access rights?)";
    case Fault::Tls:
        return "SSL connect error";
    case Fault::Certificate:
        return "SSL peer certificate or SSH remote key was not OK";
    case Fault::Send:
        return "Failure when sending data to the peer";
    case Fault::Receive:
        return "Failure when receiving data from the peer";
    case Fault::GotNothing:
        return "Server returned nothing (no headers, no data)";
    case Fault::WeirdReply:
        return "Weird server reply";
    case Fault::PartialAnswer:
        return "Transferred a partial file";
    case Fault::BadEncoding:
        return "Unrecognized or bad HTTP Content or Transfer-Encoding";
    case Fault::Oversize:
        return "The answer is larger than allowed";
    }
    return "Unknown error";
}

/// What the answer says is wrong is a data-processing error; a peer that could not be reached or stopped is a
/// connection error.
inline Result FaultResult(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return Result::Success;
    case Fault::BadEncoding:
    case Fault::Oversize:
        return Result::DataProcessingError;
    default:
        return Result::ConnectionError;
    }
}

} // namespace engine::http

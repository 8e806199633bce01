/*
 * Describes a failure as a domain text plus a bare 32-bit code, because the numbers repeat between
 * families: 4294967295 is `DO_NOT_USE` for gRPC, `ERROR_CLOSED` for sockets, `PENDING` for HTTP
 * and `ERROR_DNS` for TLS. A caller first matches `Error::domain` against a family's `getDomain()`
 * and only then casts `code` to that family's `Code`. The family structs hold no data; they tie an
 * enum to its domain lookup.
 */
#pragma once

#include "sdk/bridge/Types.h"

namespace velk::foundation {

/// Why an operation failed; where one may stand, its absence means success.
struct Error {
    // Two absent texts compare equal, so check that this one holds a value before matching it
    // against a `getDomain()` result.
    Text domain; // the family that `code` belongs to
    // A 0 alone does not tell success from failure: it is `UNKNOWN` in `FoundationError` but `OK`
    // in `GrpcStatusError`.
    std::uint32_t code = 0;
    Text reason;
    // A pointer, since an optional cannot hold the type that is still being declared. Null ends
    // the chain of causes.
    std::shared_ptr<Error> cause;
};

/// The SDK's own failures.
struct FoundationError {
    // The numbers are shared with the native library, so they are written out and must not be
    // renumbered. They have gaps, such as 1202 to 1204, and the fixed underlying type lets an
    // unlisted number be cast too, so a switch needs a default.
    enum class Code : std::uint32_t {
        UNKNOWN = 0,
        SYSTEM_UNEXPECTED = 100,
        NOT_READY = 101,
        UNSUPPORTED = 102,
        NOT_AVAILABLE = 103,
        NOT_IMPLEMENTED = 104,
        INVALID_ARGUMENT = 105,
        MISSING_CALLBACK = 106,
        NOT_AUTHENTICATED = 107,
        NOT_INITIALIZED = 108,
        SERVER_ERROR = 109,
        UNEXPECTED_RESPONSE = 110,
        TIMEOUT = 111,
        // Cancellation has several numbers: 112 here, 4001 for a login, and 1 in the gRPC domain.
        // A test for one of them misses the others.
        CANCELED = 112,
        INVALID_STATUS = 113,
        RATE_LIMITED = 114,
        MISSING_APP_LIFECYCLE_INTEGRATION = 201,
        TRANSPORT_INIT_FAIL = 1001,
        TRANSPORT2_INIT_FAIL = 1002,
        TRANSPORT_OTHER_ERROR = 1003,
        TRANSPORT2_OTHER_ERROR = 1004,
        TRANSPORT_ALREADY_CONNECTED = 1005,
        TRANSPORT_CONTENT_UNEXPECTED = 1006,
        // Stream and request failures under the SDK's own domain; a status such as `NOT_FOUND`
        // stands in `GrpcStatusError` with a number from 0 to 16.
        GRPC_STREAM_NOT_FOUND = 1100,
        GRPC_STREAM_ALREADY_INIT = 1101,
        GRPC_REQUEST_FAILED = 1102,
        GRPC_TOO_MANY_STREAM = 1103,
        GRPC_INVALID_STREAM_ID = 1104,
        GRPC_NOT_ENOUGH_BUFFER = 1105,
        GRPC_DUPLICATE_STREAM_ID = 1106,
        GRPC_STREAM_ALREADY_FINISHED = 1107,
        GRPC_STREAM_INCOMPLETE_DATA = 1108,
        HTTP_CONTENT_UNEXPECTED = 1200,
        HTTP_ALREADY_CONNECTED = 1201,
        HTTP_NOT_ENOUGH_BUFFER = 1205,
        HTTP_ALREADY_FINISHED = 1207,
        PAYLOAD_COMPRESSION_ERROR = 1300,
        PAYLOAD_DECOMPRESSION_ERROR = 1301,
        MISSING_PAYLOAD_ERROR = 1302,
        PAYLOAD_OVERSIZE = 1303,
        INVALID_RPC_JOB_SEQUENCE = 2001,
        RPC_JOB_OPEN_STREAM_TIMEOUT = 2002,
        PERSISTENCE_INCOMPATIBLE_VERSION = 3001,
        PERSISTENCE_DATA_READ = 3002,
        PERSISTENCE_DATA_WRITE = 3003,
        PERSISTENCE_OVERSIZE = 3004,
        PERSISTENCE_STORAGE_ACCESS = 3005,
        PERSISTENCE_ENCRYPTION = 3006,
        PERSISTENCE_STREAM_KEY_NOT_FOUND = 3007,
        PERSISTENCE_STREAM_IN_USE = 3008,
        PERSISTENCE_ENCRYPTION_MISMATCH = 3009,
        PERSISTENCE_OMBREL_DATA_NOT_FOUND = 3010,
        IDENTITY_DEVICE_TOKEN_FAILURE = 4000,
        IDENTITY_LOGIN_CANCELED = 4001,
        IDENTITY_BROWSER_ERROR = 4002,
        IDENTITY_BROWSER_LOGIN_FAILURE = 4003,
        IDENTITY_INVALID_TOKEN_FAILURE = 4004,
        IDENTITY_INDEX_USED = 4005,
        FIRST_PARTY_FAILURE = 5000,
        FIRST_PARTY_PARENTAL_RESTRICTION_FAILURE = 5001,
        PLATFORMUSERUPDATE_INDEX_USED = 6000,
        PLATFORMUSERUPDATE_INDEX_EMPTY = 6001,
        PLATFORMUSERUPDATE_UNKNOWN_ACTION = 6002,
        PLATFORMUSERUPDATE_MISSING_FIRST_PARTY_USER = 6003,
        PLATFORMUSERUPDATE_UNSUPPORT_PLATFORM = 6004,
        PLATFORMUSERUPDATE_WEXNET_TIMEOUT = 6005,
        PLATFORMUSERUPDATE_WEXNET_ONLINE_FAILURE = 6006,
    };

    static Text getDomain();
};

/// The status codes of gRPC.
struct GrpcStatusError {
    enum class Code : std::uint32_t {
        OK = 0,
        CANCELED = 1,
        UNKNOWN = 2,
        INVALID_ARGUMENT = 3,
        DEADLINE_EXCEEDED = 4,
        NOT_FOUND = 5,
        ALREADY_EXISTS = 6,
        PERMISSION_DENIED = 7,
        RESOURCE_EXHAUSTED = 8,
        FAILED_PRECONDITION = 9,
        ABORTED = 10,
        OUT_OF_RANGE = 11,
        UNIMPLEMENTED = 12,
        INTERNAL = 13,
        UNAVAILABLE = 14,
        DATA_LOSS = 15,
        UNAUTHENTICATED = 16,
        // Wraps to 4294967295, far outside the statuses 0 to 16.
        DO_NOT_USE = 0U - 1,
    };

    static Text getDomain();
};

/// Socket failures: negative numbers, in two's complement.
struct SocketError {
    enum class Code : std::uint32_t {
        ERROR_NONE = 0,
        // Unsigned wrap-around gives 4294967295, which reads as -1 once cast to `std::int32_t`. A
        // plain -1 would not compile, as it narrows to the unsigned underlying type.
        ERROR_CLOSED = 0U - 1,
        ERROR_NOTCONN = 0U - 2,
        ERROR_BLOCKED = 0U - 3,
        ERROR_ADDRESS = 0U - 4,
        ERROR_UNREACH = 0U - 5,
        ERROR_REFUSED = 0U - 6,
        ERROR_OTHER = 0U - 7,
        ERROR_NOMEM = 0U - 8,
        ERROR_NORSRC = 0U - 9,
        ERROR_UNSUPPORT = 0U - 10,
        ERROR_INVALID = 0U - 11,
        ERROR_ADDRINUSE = 0U - 12,
        ERROR_CONNRESET = 0U - 13,
        ERROR_BADPIPE = 0U - 14,
    };

    static Text getDomain();
};

/// HTTP status codes, with a marker for each class of them.
struct HttpError {
    enum class Code : std::uint32_t {
        // A class marker shares its number with the first status of the class, here 100 with
        // `CONTINUE`, so a switch that names both does not compile. Testing for a class takes a
        // range: 204 is a success but does not equal `SUCCESSFUL`.
        INFORMATIONAL = 100,
        CONTINUE = 100,
        SWITCHPROTO = 101,
        PROCESSING = 102,
        EARLYHINTS = 103,
        SUCCESSFUL = 200,
        OK = 200,
        CREATED = 201,
        ACCEPTED = 202,
        NONAUTH = 203,
        NOCONTENT = 204,
        RESETCONTENT = 205,
        PARTIALCONTENT = 206,
        MULTISTATUS = 207,
        ALREADYREPORTED = 208,
        IMUSED = 226,
        REDIRECTION = 300,
        MULTIPLECHOICES = 300,
        MOVEDPERMANENTLY = 301,
        FOUND = 302,
        SEEOTHER = 303,
        NOTMODIFIED = 304,
        USEPROXY = 305,
        RESERVED = 306,
        TEMPREDIRECT = 307,
        PERMANENTREDIRECT = 308,
        CLIENTERROR = 400,
        BADREQUEST = 400,
        UNAUTHORIZED = 401,
        PAYMENTREQUIRED = 402,
        FORBIDDEN = 403,
        NOTFOUND = 404,
        METHODNOTALLOWED = 405,
        NOTACCEPTABLE = 406,
        PROXYAUTHREQ = 407,
        REQUESTTIMEOUT = 408,
        CONFLICT = 409,
        GONE = 410,
        LENGTHREQUIRED = 411,
        PRECONFAILED = 412,
        REQENTITYTOOLARGE = 413,
        REQURITOOLONG = 414,
        UNSUPPORTEDMEDIA = 415,
        REQUESTRANGE = 416,
        EXPECTATIONFAILED = 417,
        IMATEAPOT = 418,
        MISDIRECTEDREQUEST = 421,
        UNPROCESSABLEENTITY = 422,
        LOCKED = 423,
        FAILEDDEPENDENCY = 424,
        TOOEARLY = 425,
        UPGRADEREQUIRED = 426,
        PRECONDITIONREQ = 428,
        TOOMANYREQUESTS = 429,
        HEADERTOOLARGE = 431,
        UNAVAILABLEFORLEGAL = 451,
        SERVERERROR = 500,
        INTERNALSERVERERROR = 500,
        NOTIMPLEMENTED = 501,
        BADGATEWAY = 502,
        SERVICEUNAVAILABLE = 503,
        GATEWAYTIMEOUT = 504,
        HTTPVERSUNSUPPORTED = 505,
        VARIANTNEGOTIATES = 506,
        INSUFFICIENTSTORAGE = 507,
        LOOPDETECTED = 508,
        NOTEXTENDED = 510,
        AUTHREQUIRED = 511,
        // Being 4294967295, it is greater than every status above, so a test for server errors
        // needs an upper bound as well as `>= SERVERERROR`.
        PENDING = 0U - 1,
    };

    static Text getDomain();
};

/// TLS failures: negative numbers, in two's complement.
struct SslError {
    enum class Code : std::uint32_t {
        ERROR_NONE = 0,
        ERROR_DNS = 0U - 1,
        ERROR_CONN = 0U - 10,
        ERROR_CONN_SSL2 = 0U - 11,
        ERROR_CONN_NOTSSL = 0U - 12,
        ERROR_CONN_MINVERS = 0U - 13,
        ERROR_CONN_MAXVERS = 0U - 14,
        ERROR_CONN_NOCIPHER = 0U - 15,
        // Certificate failures run from -20 to -25. Unsigned order is the reverse of what the
        // names' sequence suggests: this one is 4294967276 and `ERROR_CERT_REQUEST` is 4294967271,
        // so a range test has the latter as its lower bound.
        ERROR_CERT_INVALID = 0U - 20,
        ERROR_CERT_HOST = 0U - 21,
        ERROR_CERT_NOTRUST = 0U - 22,
        ERROR_CERT_MISSING = 0U - 23,
        ERROR_CERT_BADDATE = 0U - 24,
        ERROR_CERT_REQUEST = 0U - 25,
        ERROR_SETUP = 0U - 30,
        ERROR_SECURE = 0U - 31,
        ERROR_UNKNOWN = 0U - 32,
    };

    static Text getDomain();
};

} // namespace velk::foundation

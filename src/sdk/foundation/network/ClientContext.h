#pragma once

#include "sdk/bridge/Types.h"
#include "sdk/bridge/codec/MultiValueDictionary.h"

namespace velk::foundation {

enum class GrpcCompressionAlgorithm : std::uint32_t { NONE = 0, GZIP = 1, UNSPECIFIED = 0xFFFFFFFF };
enum class GrpcCompressionLevel : std::uint32_t { LOW, MEDIUM, HIGH };

struct GrpcCompressionOption {
    GrpcCompressionAlgorithm algorithm = GrpcCompressionAlgorithm::NONE;
    GrpcCompressionLevel level = GrpcCompressionLevel::LOW;
    std::uint32_t maxIterationTime = 0;
};

/// Tunes one remote call.
struct ClientContext {
    struct FifoCacheOptions {
        bool avoidCaching = false;
        bool isHighPriority = false;
    };

    Maybe<MultiValueDictionary<std::string, std::string>> metaData;
    std::uint32_t userIndex = 0;
    bool requestRawData = false;
    std::uint32_t streamOpenTimeoutSeconds = 0;
    Maybe<FifoCacheOptions> fifoCacheOptions;
    Maybe<GrpcCompressionOption> gRpcCompressionOption;
};

struct CacheConfig {
    std::uint32_t maxCacheItems = 0;
    float cacheLimitCallbackThreshold = 1;
};

struct FifoCacheConfig {
    std::uint32_t cacheSizeLimit = 0;
};

struct HttpClientCacheConfig {
    std::uint32_t timeoutInSeconds = 0;
};

} // namespace velk::foundation

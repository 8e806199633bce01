/*
 * Holds five retry settings, each in a `OneOf` of its own with a single alternative, so that one
 * left unset can be told from one set to zero: 0 under `kMaxRetries` is a setting, `kNotSet` is
 * none.
 */
#pragma once

#include "sdk/bridge/records/Protobuf.h"

namespace velk::grpc::v1 {

/// How a remote call is retried. A setting that was never made does not cross at all.
struct RetryPolicy {
    struct GrpcLayer {
        List<std::int32_t> statusCodes;
    };

    // Each setting has its own number, 1 to 5, which its `OneOf` takes as the first case;
    // `kNotSet` stays 0.
    enum class MaxRetriesCase : std::int32_t { kNotSet, kMaxRetries = 1 };
    enum class InitialBackoffCase : std::int32_t { kNotSet, kInitialBackoff = 2 };
    enum class MaxBackoffCase : std::int32_t { kNotSet, kMaxBackoff = 3 };
    enum class BackoffMultiplierCase : std::int32_t { kNotSet, kBackoffMultiplier = 4 };
    enum class GrpcLayerCase : std::int32_t { kNotSet, kGrpcLayer = 5 };

    OneOf<MaxRetriesCase::kMaxRetries, std::int32_t> maxRetriesCase;
    // Two levels: the case can say that the setting was made while the `Maybe` inside is empty.
    OneOf<InitialBackoffCase::kInitialBackoff, Maybe<foundation::protobuf::Duration>> initialBackoffCase;
    OneOf<MaxBackoffCase::kMaxBackoff, Maybe<foundation::protobuf::Duration>> maxBackoffCase;
    OneOf<BackoffMultiplierCase::kBackoffMultiplier, float> backoffMultiplierCase;
    OneOf<GrpcLayerCase::kGrpcLayer, Maybe<GrpcLayer>> grpcLayerCase;

    VELK_ONE_OF_MEMBER(maxRetriesCase, MaxRetries);
    VELK_ONE_OF_MEMBER(initialBackoffCase, InitialBackoff);
    VELK_ONE_OF_MEMBER(maxBackoffCase, MaxBackoff);
    VELK_ONE_OF_MEMBER(backoffMultiplierCase, BackoffMultiplier);
    VELK_ONE_OF_MEMBER(grpcLayerCase, GrpcLayer);
};

} // namespace velk::grpc::v1

/*
 * Mirrors well-known messages as plain structs. `Value`, `Struct` and `ListValue` refer to one
 * another, so they can nest to any depth, as JSON does.
 */
#pragma once

#include "sdk/bridge/Types.h"
#include "sdk/bridge/codec/OneOf.h"

/// The fields of the well-known types of Protocol Buffers. They cross as bridge blocks, like any record.
namespace velk::foundation::protobuf {

struct Empty {};

struct Any {
    Text typeUrl;
    Text _value;
};

struct Duration {
    std::int64_t seconds = 0;
    std::int32_t nanos = 0;
};

// Distinct from `foundation::Timestamp`, whose `nanosecond` is unsigned; here `nanos` is signed.
struct Timestamp {
    std::int64_t seconds = 0;
    std::int32_t nanos = 0;
};

struct BoolValue {
    bool _value = false;
};

struct BytesValue {
    // Bytes are held in the same type as strings, so the struct alone tells the two apart.
    Text _value;
};

struct DoubleValue {
    double _value = 0;
};

struct FloatValue {
    float _value = 0;
};

struct Int32Value {
    std::int32_t _value = 0;
};

struct Int64Value {
    std::int64_t _value = 0;
};

struct StringValue {
    Text _value;
};

struct UInt32Value {
    std::uint32_t _value = 0;
};

struct UInt64Value {
    std::uint64_t _value = 0;
};

enum class NullValue : std::int32_t { NULL_VALUE };

// Declared ahead because `Value` points to both, and both hold `Value` in turn.
struct Struct;
struct ListValue;

struct Value {
    enum class KindCase : std::int32_t {
        kNotSet,
        kNullValue,
        kNumberValue,
        kStringValue,
        kBoolValue,
        kStructValue,
        kListValue
    };

    // The types stand in the order of the cases, from `kNullValue` (1) to `kListValue` (6). The
    // last two are pointers because those structs are still incomplete here.
    OneOf<KindCase::kNullValue, NullValue, double, Text, bool, std::shared_ptr<Struct>, std::shared_ptr<ListValue>>
        kindCase;

    VELK_ONE_OF_MEMBER(kindCase, NullValue);
    VELK_ONE_OF_MEMBER(kindCase, NumberValue);
    VELK_ONE_OF_MEMBER(kindCase, StringValue);
    VELK_ONE_OF_MEMBER(kindCase, BoolValue);
    VELK_ONE_OF_MEMBER(kindCase, StructValue);
    VELK_ONE_OF_MEMBER(kindCase, ListValue);
};

struct Struct {
    struct FieldsEntry {
        Text key;
        Maybe<Value> _value;
    };

    Map<std::string, Value> fields;
};

struct ListValue {
    List<Value> values;
};

} // namespace velk::foundation::protobuf

namespace velk::foundation::rpc {

struct Status {
    std::int32_t code = 0;
    Text message;
    List<protobuf::Any> details;
};

} // namespace velk::foundation::rpc

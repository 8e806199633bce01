#pragma once

#include "engine/json/Enum.h"
#include "engine/json/OrderedMap.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

/// Lists the members of a record that travel as JSON, in the order in which they are written:
///
///     struct Auction {
///         qint64 AuctionId = 0;
///         std::shared_ptr<PlayerCard> Card;
///         bool isWatched = false; // not on the wire
///         JSON_FIELDS(JSON_KEY(AuctionId, "auctionId"), Card)
///     };
///
/// A member is a bool, a number, a `QString`, an enumeration, a `json::Value`, another record, or a `std::optional`,
/// `std::shared_ptr`, `std::vector` or `OrderedMap` of those. Json.h reads and writes them.
#define JSON_FIELDS(...)                                                                                               \
    template <typename Schema>                                                                                         \
    void DescribeJson(Schema& jsonSchema)                                                                              \
    {                                                                                                                  \
        jsonSchema.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                       \
    }

/// The base's fields, then these. A derived record that adds no field needs no macro.
#define JSON_FIELDS_AFTER(Base, ...)                                                                                   \
    template <typename Schema>                                                                                         \
    void DescribeJson(Schema& jsonSchema)                                                                              \
    {                                                                                                                  \
        Base::DescribeJson(jsonSchema);                                                                                \
        jsonSchema.Add(#__VA_ARGS__, __VA_ARGS__);                                                                     \
    }

/// A member whose key is not its name. Reading ignores case, so a key that differs only in case matters for writing
/// alone. A member listed under several keys is read from any and written under each.
#define JSON_KEY(member, key) ::engine::json::Keyed(member, key)

namespace engine::json {

template <typename T>
struct Keyed {
    Keyed(T& member, const char* key) : member(member), key(key) {}

    T& member;
    const char* key;
};

/// Any JSON value, kept uninterpreted as its compact text.
struct Value {
    QByteArray text = QByteArrayLiteral("null");

    bool IsNull() const { return text == "null"; }
    bool operator==(const Value&) const = default;
};

} // namespace engine::json

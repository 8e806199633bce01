/*
 * Holds the small helpers that the reply files share for building records, reading payloads and
 * deriving sort keys and values. They keep no changing state.
 */
#include "sandbox/cardteam/wire/Wire.h"

#include <fmt/format.h>

namespace sandbox::cardteam::replies {

// `object` must already be an object, since `get_ref` throws for anything else, null included. The
// key is not checked, so one that is already there would appear twice. Room is reserved at the
// first key; beyond 96 the storage grows and the values are copied.
void Put(Json& object, std::string key, Json value)
{
    constexpr std::size_t kRoomForKeys = 96;
    auto& members = object.get_ref<Json::object_t&>();
    if (members.empty())
        members.reserve(kRoomForKeys);
    members.emplace_back(std::move(key), std::move(value));
}

Json RecordOf(std::string key, Json value)
{
    Json record = Json::object();
    Put(record, std::move(key), std::move(value));
    return record;
}

const Json& ListAt(const Json& payload, const char* key)
{
    // Static, so that the returned reference stays valid. Otherwise it points into `payload`,
    // which must outlive it.
    static const Json none = Json::array();
    return payload.contains(key) && !payload[key].is_null() ? payload[key] : none;
}

std::vector<int> FilterIdsOf(const Json& payload)
{
    std::vector<int> ids;
    for (const Json& node : ListAt(payload, "filterNodeList"))
        ids.push_back(node.at("id"));
    return ids;
}

// Expects the even code of a pair. People sort by second name, then first; items without a person
// sort by their own name.
std::optional<SortKey> SortKeyOf(const Item& item, int code)
{
    switch (code) {
    case kByName:
        return SortKey{.text = item.person != 0 ? item.secondName + ' ' + item.firstName : item.Name()};
    case kByOverall:
        return SortKey{static_cast<double>(item.overall)};
    case kByTier:
        return SortKey{static_cast<double>(item.tier)};
    case kByDiscardValue:
        return SortKey{static_cast<double>(DiscardValue(item))};
    default:
        return std::nullopt;
    }
}

std::int64_t Seconds(Time time)
{
    // Rounds down even before the epoch: half a second before it is -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

int DiscardValue(const Item& item)
{
    // A tenth, rounded down: a value of 1259 gives 125.
    return item.type == ItemType::Collectible || item.type == ItemType::Pack ? 0 : item.Value() / 10;
}

std::string PictureReference(std::string_view kind, std::string_view name)
{
    // The second half turns the order round: "chemistry" and "7" end in
    // "chemistry/7.png|kqimage:7:chemistry".
    return fmt::format("$_VELK_GS_CDN_$/images/{0}/{1}.png|kqimage:{1}:{0}", kind, name);
}

} // namespace sandbox::cardteam::replies

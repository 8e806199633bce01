#pragma once

#include "sandbox/cardteam/wire/Replies.h"

#include <nlohmann/json.hpp>

#include <algorithm>

/// What the replies share.
namespace sandbox::cardteam::replies {

/// Adds a new key to an object. `operator[]` would search the keys and, whenever the object grows, copy every value
/// in it, which for a page of cards is most of the work.
void Put(Json& object, std::string key, Json value);
Json RecordOf(std::string key, Json value);

template <class Range, class Write>
Json ListOf(const Range& range, Write write)
{
    Json list = Json::array();
    for (const auto& element : range)
        list.push_back(write(element));
    return list;
}

/// The payload's list of that key; an empty one when it is absent or null.
const Json& ListAt(const Json& payload, const char* key);
std::vector<int> FilterIdsOf(const Json& payload);

template <class T>
std::vector<T> PageOf(const std::vector<T>& all, const Json& request)
{
    const auto first = std::clamp<std::int64_t>(request.value("offset", 0), 0, std::ssize(all));
    const auto count = std::clamp<std::int64_t>(request.at("count").get<int>(), 0, std::ssize(all) - first);
    return {all.begin() + first, all.begin() + first + count};
}

/// What a card or a set is ordered by.
struct SortKey {
    double number = 0;
    std::string text;

    // The linter of clang 14 takes a defaulted comparison for a literal 0.
    auto operator<=>(const SortKey&) const = default; // NOLINT(modernize-use-nullptr)
};

/// Sort codes come in pairs: the even one ascends and the odd one after it descends.
enum SortCode { kByName = 0, kByOverall = 2, kByTier = 4, kByDiscardValue = 10 };

/// Nothing for a code that does not order by the item.
std::optional<SortKey> SortKeyOf(const Item& item, int code);

template <class T, class KeyOf>
void Sort(std::vector<T>& all, int code, KeyOf keyOf)
{
    std::map<T, SortKey> keys;
    for (const T& element : all)
        keys[element] = keyOf(element, code & ~1);
    std::stable_sort(all.begin(), all.end(),
                     [&](const T& a, const T& b) { return code % 2 ? keys[b] < keys[a] : keys[a] < keys[b]; });
}

std::int64_t Seconds(Time time);
int DiscardValue(const Item& item);
/// How a record names the picture of that kind and name.
std::string PictureReference(std::string_view kind, std::string_view name);

Json CardRecord(const Club& club, const Card& card);
Json CardRecords(const Club& club, const std::vector<const Card*>& cards);
Json AwardRecords(const Club& club, const Opening& opening);
Json DraftRecord(const Club& club, const std::optional<Draft>& draft);

} // namespace sandbox::cardteam::replies

/*
 * Holds its pairs in one vector and finds a key by walking from the front, so keys need nothing
 * but equality and a lookup slows as the map grows. The const Find does the search for the other
 * Find, ValueOr, contains and operator[].
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order in which they arrived.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // The pairs are taken as they stand: a key listed twice is kept twice, Find gives the first
    // and erase removes both.
    OrderedMap(std::initializer_list<Entry> entries) : m_entries(entries) {}

    /// The key's value, or null.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }

    Value ValueOr(const Key& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// A new key goes to the end.
    Value& operator[](const Key& key)
    {
        // The reference given back lasts until the vector grows or an entry is erased.
        Value* value = Find(key);
        return value ? *value : m_entries.emplace_back(key, Value{}).second;
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    void erase(const Key& key)
    {
        std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; });
    }
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // Order counts: the same pairs in another order are not equal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

} // namespace engine

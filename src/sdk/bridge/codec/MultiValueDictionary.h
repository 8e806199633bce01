/*
 * Keeps a sorted set of values under each key of an ordered map, so adding the same pair twice
 * changes nothing.
 */
#pragma once

#include <map>
#include <set>

namespace velk {

/// A map from each key to a set of values.
template <typename Key, typename Value>
class MultiValueDictionary : public std::map<Key, std::set<Value>> {
public:
    void Add(const Key& key, const Value& value) { (*this)[key].insert(value); }

    bool ContainsValue(const Key& key, const Value& value) const
    {
        const auto found = this->find(key);
        return found != this->end() && found->second.contains(value);
    }

    /// A key goes with its last value.
    void Remove(const Key& key, const Value& value)
    {
        const auto found = this->find(key);
        // Tested in this order, erase returning 0 for a value that was not there ends the test, so
        // a key goes only when this call took its last value; one whose set was already empty
        // stays.
        if (found != this->end() && found->second.erase(value) && found->second.empty())
            this->erase(found);
    }

    void Merge(const MultiValueDictionary& other)
    {
        for (const auto& [key, values] : other)
            (*this)[key].insert(values.begin(), values.end());
    }

    std::set<Value> GetValues(const Key& key) const
    {
        const auto found = this->find(key);
        return found == this->end() ? std::set<Value>{} : found->second;
    }
};

} // namespace velk

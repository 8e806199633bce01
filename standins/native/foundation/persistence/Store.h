#pragma once

#include "sdk/bridge/Types.h"

#include <filesystem>
#include <set>

namespace native {

/// One container's content and its file, which is written whole and atomically. Loading and saving throw `Failure`.
class Store {
public:
    struct Value {
        std::string data;
        std::uint64_t date = 0; // Unix seconds
    };
    using Values = std::map<std::string, Value>;

    /// A file that is not there is an empty store, encrypted as asked.
    Store(std::filesystem::path file, std::string seed, bool encrypted);

    /// What the next `Save` seals with.
    void SealWith(std::string seed) { m_seed = std::move(seed); }

    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, std::string data);
    void Save() const;

    /// Applies a change and saves it; when either fails, the store is as it was.
    template <typename Change>
    void Commit(Change change)
    {
        Values before = values;
        try {
            change();
            Save();
        } catch (...) {
            values = std::move(before);
            throw;
        }
    }

    Values values;
    bool isEncrypted;
    std::set<std::string> keysBeingWritten;

private:
    std::filesystem::path m_file;
    std::string m_seed;
};

} // namespace native

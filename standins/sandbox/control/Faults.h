#pragma once

#include "sandbox/core/Http.h"

#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>

namespace sandbox {

/// One way for a named command or route to go wrong.
struct FaultRule {
    enum class Kind { Status, Delay, Drop, Junk, Empty, NoRecord, Refuse, Error, Expire, Reply, Mutate, Hold };

    std::string name; ///< "*" stands for every name.
    Kind kind;
    std::int64_t number = 0;
    std::string text;
    int times = 1; ///< Negative: until cleared.

    /// Reads the form that `Server::Fault` describes; throws `std::invalid_argument`.
    static FaultRule Parse(std::string name, std::string_view kind, std::string_view value);
};

/// The faults that lie in wait, oldest first, and the replies that they keep waiting.
class Faults {
public:
    /// A fault that has struck a request.
    struct Strike {
        FaultRule rule;
        std::uint64_t ticket;
    };

    void Add(FaultRule rule);
    std::optional<Strike> Take(const std::string& name);
    /// Blocks for as long as a delay or a hold lasts.
    void Wait(const Strike& strike);

    /// Lets the `count` oldest waiting replies go; with a negative count all, and holds no further ones.
    void Release(std::string_view name, int count);
    /// Forgets the faults and lets their replies go.
    void Clear(std::string_view name);
    std::size_t Waiting(std::string_view name) const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::list<FaultRule> m_rules;
    std::list<std::pair<std::uint64_t, std::string>> m_waiting;
    std::uint64_t m_tickets = 0;
};

/// The JSON text with a few members removed, nulled or given another type; the same seed does the same damage.
std::string Mutated(const std::string& json, std::uint32_t seed);

} // namespace sandbox

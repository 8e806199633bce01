#pragma once

#include "engine/transport/Connection.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::http {

/// The connections kept open after an answer, for the next request to the same scheme, host and port.
class Pool {
public:
    /// Below the idle limit of common servers: a POST on a connection that is just being closed could not be
    /// repeated.
    static constexpr std::chrono::seconds kMaxIdle{3};

    void Put(const std::string& key, std::unique_ptr<Connection> connection);
    /// The one most recently used that is still fit for another exchange; those that are not are closed.
    std::unique_ptr<Connection> Take(const std::string& key);

private:
    std::map<std::string, std::vector<std::unique_ptr<Connection>>> m_idle;
};

} // namespace engine::http

#pragma once

#include <sys/socket.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::http {

/// Wakes a `poll` from another thread.
class Waker {
public:
    Waker();
    ~Waker();
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;

    int Fd() const { return m_fd; }
    void Wake() const;
    void Drain() const;

private:
    int m_fd;
};

struct Address {
    sockaddr_storage storage{};
    socklen_t size = 0;
};

/// The addresses of one host, found on a thread of its own; empty when it has none.
class Lookup {
public:
    bool IsDone() const;
    std::vector<Address> Addresses(unsigned short port) const;

private:
    friend class Resolver;
    mutable std::mutex m_mutex;
    bool m_isDone = false;
    std::vector<Address> m_addresses;
    std::chrono::steady_clock::time_point m_doneAt;
};

/// Numeric hosts and "localhost" are read at once; names are looked up away from the frame, once for all the
/// requests that want them at the same time, and kept for a minute.
class Resolver {
public:
    explicit Resolver(std::shared_ptr<const Waker> waker) : m_waker(std::move(waker)) {}

    std::shared_ptr<const Lookup> Find(const std::string& host);

private:
    std::shared_ptr<const Waker> m_waker;
    std::map<std::string, std::shared_ptr<Lookup>> m_lookups;
};

} // namespace engine::http

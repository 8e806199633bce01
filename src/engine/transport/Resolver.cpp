/*
 * Finds the addresses of hosts without holding up the thread that asks. `Resolver` gives out a
 * shared `Lookup`, which is either done already or filled in later by a detached thread. That
 * thread then writes to the `Waker`, so that a `poll` on its descriptor returns and the caller can
 * ask `IsDone` again. A lookup that is done but has no addresses has failed.
 */
#include "engine/transport/Resolver.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace engine::http {
namespace {

constexpr std::chrono::seconds kKeepAddresses(60);

std::vector<Address> Read(const std::string& host, int flags)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    std::vector<Address> addresses;
    // A failure gives an empty list, the same as a host without addresses.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return addresses;
    for (const addrinfo* each = found; each; each = each->ai_next) {
        if (each->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        Address& address = addresses.emplace_back();
        std::memcpy(&address.storage, each->ai_addr, each->ai_addrlen);
        address.size = each->ai_addrlen;
    }
    freeaddrinfo(found);
    return addresses;
}

} // namespace

Waker::Waker() : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Waker::~Waker()
{
    ::close(m_fd);
}

void Waker::Wake() const
{
    // Wakes that come before a drain add up in the eventfd's counter, and a single read sets it
    // back to zero. As it does not block, draining without a wake returns at once.
    const eventfd_t one = 1;
    [[maybe_unused]] const auto written = ::write(m_fd, &one, sizeof one);
}

void Waker::Drain() const
{
    eventfd_t count = 0;
    [[maybe_unused]] const auto read = ::read(m_fd, &count, sizeof count);
}

bool Lookup::IsDone() const
{
    const std::scoped_lock lock(m_mutex);
    return m_isDone;
}

std::vector<Address> Lookup::Addresses(unsigned short port) const
{
    const std::scoped_lock lock(m_mutex);
    // The port is written into a copy, since one lookup serves requests to different ports of its
    // host.
    std::vector<Address> addresses = m_addresses;
    for (Address& each : addresses) {
        if (each.storage.ss_family == AF_INET)
            reinterpret_cast<sockaddr_in&>(each.storage).sin_port = htons(port);
        else if (each.storage.ss_family == AF_INET6)
            reinterpret_cast<sockaddr_in6&>(each.storage).sin6_port = htons(port);
    }
    return addresses;
}

std::shared_ptr<const Lookup> Resolver::Find(const std::string& host)
{
    const auto now = std::chrono::steady_clock::now();
    // The map has no lock of its own, so `Find` must not run on two threads at once.
    std::shared_ptr<Lookup>& lookup = m_lookups[host];
    if (lookup) {
        // This lock ends before `lookup` is replaced below, which may destroy the old lookup and
        // its mutex. An answer 59 seconds old is still given out, one of 60 is looked up anew.
        const std::scoped_lock lock(lookup->m_mutex);
        // One still running is joined; a failed one is tried again.
        if (!lookup->m_isDone || (!lookup->m_addresses.empty() && now - lookup->m_doneAt < kKeepAddresses))
            return lookup;
    }
    lookup = std::make_shared<Lookup>();
    // `AI_NUMERICHOST` only parses the text and asks no name server, so it does not block. A real
    // name gives nothing here and goes on to the thread.
    std::vector<Address> addresses = Read(host == "localhost" ? "127.0.0.1" : host, AI_NUMERICHOST);
    if (host == "localhost")
        std::ranges::move(Read("::1", AI_NUMERICHOST), std::back_inserter(addresses));
    if (!addresses.empty()) {
        lookup->m_addresses = std::move(addresses);
        lookup->m_isDone = true;
        lookup->m_doneAt = now;
        return lookup;
    }
    // The thread holds its own shares of the lookup and the waker, so both stay alive even if the
    // resolver goes first.
    std::thread([lookup, host, waker = m_waker] {
        std::vector<Address> found = Read(host, AI_ADDRCONFIG);
        {
            const std::scoped_lock lock(lookup->m_mutex);
            lookup->m_addresses = std::move(found);
            lookup->m_isDone = true;
            lookup->m_doneAt = std::chrono::steady_clock::now();
        }
        // Woken after the lock is released and the result is in place, so the other thread finds
        // the lookup done.
        waker->Wake();
    }).detach();
    return lookup;
}

} // namespace engine::http

/*
 * Checks how ParseTarget splits an address into the host and port to connect to. The host comes
 * back in lower case, without user name or IPv6 brackets, and ends at a slash, question mark or
 * hash.
 */
#include "engine/transport/Target.h"

#include <gtest/gtest.h>

namespace {

using engine::http::Fault;

// Most addresses name no port: the scheme's own is meant.
TEST(Target, ReadsTheHostAndPortOfAnAddressWithOrWithoutAPort)
{
    const struct {
        const char* url;
        const char* host;
        quint16 port;
    } cases[] = {
        {"https://accounts.trelm.example/connect/token", "accounts.trelm.example", 443},
        {"https://Accounts.Trelm.Example?x=1", "accounts.trelm.example", 443},
        {"http://localhost/signed-in", "localhost", 80},
        {"https://user@host.test#top", "host.test", 443},
        {"https://host.test:8443/", "host.test", 8443},
        {"https://[::1]/", "::1", 443},
    };
    for (const auto& [url, host, port] : cases) {
        // Starts as a fault, so that None afterwards must have been written by ParseTarget.
        Fault fault = Fault::BadAddress;
        const engine::http::Target target = engine::http::ParseTarget(url, fault);
        EXPECT_EQ(fault, Fault::None) << url;
        EXPECT_EQ(target.host, host) << url;
        EXPECT_EQ(target.port, port) << url;
    }
}

} // namespace

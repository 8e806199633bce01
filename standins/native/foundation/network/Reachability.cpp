#include "native/core/Entry.h"
#include "sdk/foundation/network/NetworkReachabilityService.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace native {
namespace {

using velk::foundation::NetworkStatus;

/// Online while an interface other than loopback is up and has an address.
NetworkStatus Detect()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return NetworkStatus::UNKNOWN;
    NetworkStatus status = NetworkStatus::OFFLINE;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const bool isUp = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        if (isUp && !(entry->ifa_flags & IFF_LOOPBACK) && entry->ifa_addr)
            status = NetworkStatus::ONLINE;
    }
    freeifaddrs(interfaces);
    return status;
}

/// One user's view of the network. It knows nothing until it is initialised, and looks again when asked to.
struct Reachability : Object {
    using Object::Object;

    void Redetect()
    {
        const NetworkStatus detected = Detect();
        if (std::exchange(status, detected) != detected)
            listeners(detected);
    }

    NetworkStatus status = NetworkStatus::UNKNOWN;
    Listeners<NetworkStatus> listeners;
};

} // namespace

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_INetworkReachabilityService_##operation, __VA_ARGS__)

ENTRY(createService, Creator<Reachability>);
ENTRY(destroy, Destroyer<Reachability>);
ENTRY(initialize, [](Reachability& self) {
    self.Redetect();
    return Maybe<Error>();
});
ENTRY(registerNetworkStatusUpdateCallback,
      [](Reachability& self, const Reply<NetworkStatus>& listener) { self.listeners.Add(listener); });
ENTRY(getNetworkStatus, [](Reachability& self) { return self.status; });
ENTRY(forceRedetectNetworkStatus, [](Reachability& self, const Reply<NetworkStatus>& reply) {
    self.Redetect();
    reply(self.status);
});

} // namespace native

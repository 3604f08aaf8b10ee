/*
 * Lists the system's network interfaces and derives reachability from them. InstallReachability
 * registers a callback that runs the source and passes its list to ReachabilityOf; nothing is
 * cached in between.
 */
#include "engine/web/network_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The buffer starts zeroed, so a family other than IPv4 or IPv6, such as a link-layer entry,
// yields an empty string, which ReachabilityOf counts as no address. The IPv6 length is large
// enough for IPv4 text too.
std::string AddressText(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    } else if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    }
    return text;
}

}  // namespace

std::vector<NetworkInterface> SystemNetworkInterfaces() {
    std::vector<NetworkInterface> result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Warning("Network interfaces: getifaddrs failed");
        return result;
    }
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        NetworkInterface item;
        item.name = entry->ifa_name ? entry->ifa_name : "";
        item.up = (entry->ifa_flags & IFF_UP) != 0;
        item.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // getifaddrs may report an interface with a null address; its entry is kept with empty
        // text.
        if (entry->ifa_addr)
            item.address = AddressText(entry->ifa_addr);
        result.push_back(std::move(item));
    }
    freeifaddrs(list);
    return result;
}

NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces) {
    for (const NetworkInterface& item : interfaces) {
        // One entry must meet all three conditions by itself. This looks at local state only and
        // sends nothing over the network.
        if (item.up && !item.loopback && !item.address.empty()) {
            return NetworkReachability::ReachableViaLocalArea;
        }
    }
    return NetworkReachability::NotReachable;
}

void InstallReachability(NetworkInterfaceSource source) {
    Application::SetReachabilityProvider(
        [source = std::move(source)] { return ReachabilityOf(source()); });
}

}  // namespace engine

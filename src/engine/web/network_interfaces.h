// The device's network interfaces and the internet-reachability answer built on them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"

namespace engine {

struct NetworkInterface {
    std::string name;     // "eth0", "tun0"
    std::string address;  // numeric form; empty for an interface without an IP address
    bool up = false;
    bool loopback = false;
};

// The system's list (getifaddrs): one entry per interface and address family.
std::vector<NetworkInterface> SystemNetworkInterfaces();

using NetworkInterfaceSource = std::function<std::vector<NetworkInterface>()>;

// Reachable over the local area when any interface other than loopback is up with an
// address; not reachable otherwise.
NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces);

// Makes Application::internetReachability() answer from `source` (the system's list
// unless a test passes its own).
void InstallReachability(NetworkInterfaceSource source = SystemNetworkInterfaces);

}  // namespace engine

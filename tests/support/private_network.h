#pragma once
// A network of the test's own: the process enters a new network namespace with the loopback up and a
// veth pair whose two ends, 10.77.0.1 and 10.77.0.2, both lie inside it; the default route leads out
// of the first end, so a broadcast to 255.255.255.255 has a way and still stays inside. Nothing the
// process sends or binds afterwards reaches any other network. Needs root (or CAP_NET_ADMIN).
#include <cstdint>
#include <string>

// False, with the reason, when the namespace or its links could not be made.
bool EnterPrivateNetwork(std::string* error);

// The two ends' addresses, in host byte order.
const uint32_t kPrivateAddressA = 0x0a4d0001;  // 10.77.0.1
const uint32_t kPrivateAddressB = 0x0a4d0002;  // 10.77.0.2

#include "tests/support/private_network.h"

#include <sched.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

bool EnterPrivateNetwork(std::string* error) {
    if (unshare(CLONE_NEWNET) != 0) {
        *error = std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
        return false;
    }
    // Run inside the new namespace, which the shell inherits.
    const char* steps =
        "export PATH=\"$PATH:/usr/sbin:/sbin\"; set -e; "
        "ip link set lo up; "
        "ip link add lanA type veth peer name lanB; "
        "ip addr add 10.77.0.1/24 dev lanA; ip addr add 10.77.0.2/24 dev lanB; "
        "ip link set lanA up; ip link set lanB up; "
        "ip route add default dev lanA";
    const std::string command = std::string("sh -c '") + steps + "'";
    if (std::system(command.c_str()) != 0) {
        *error = "the links of the private network could not be set up";
        return false;
    }
    return true;
}

#include "tests/support/udp_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

UdpPeer::UdpPeer(uint32_t address, uint16_t port) {
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    sockaddr_in at;
    std::memset(&at, 0, sizeof at);
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(address);
    at.sin_port = htons(port);
    socklen_t size = sizeof at;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
        close(fd_);
        fd_ = -1;
        return;
    }
    port_ = ntohs(at.sin_port);
}

UdpPeer::~UdpPeer() {
    if (fd_ >= 0) close(fd_);
}

bool UdpPeer::Send(const std::vector<uint8_t>& bytes, uint32_t address, uint16_t port) {
    sockaddr_in to;
    std::memset(&to, 0, sizeof to);
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(address);
    to.sin_port = htons(port);
    return sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
           ssize_t(bytes.size());
}

void UdpPeer::SendInBatches(const std::vector<std::vector<uint8_t>>& datagrams, uint32_t address, uint16_t port,
                            void (*step)()) {
    for (size_t i = 0; i < datagrams.size(); ++i) {
        Send(datagrams[i], address, port);
        if (i % 40 == 39 || i + 1 == datagrams.size()) step();
    }
}

bool UdpPeer::Receive(std::vector<uint8_t>* bytes, int timeoutMs, uint32_t* fromAddress, uint16_t* fromPort) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) != 1) return false;
    uint8_t buffer[65536];
    sockaddr_in from;
    socklen_t size = sizeof from;
    const ssize_t n = recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
    if (n < 0) return false;
    bytes->assign(buffer, buffer + n);
    if (fromAddress) *fromAddress = ntohl(from.sin_addr.s_addr);
    if (fromPort) *fromPort = ntohs(from.sin_port);
    return true;
}

int UdpPeer::Drain() {
    int n = 0;
    std::vector<uint8_t> ignored;
    while (Receive(&ignored, 0)) ++n;
    return n;
}

#include "platform/socket_internal.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {
sockaddr_in ToSockaddr(const Ipv4Address& a) {
    sockaddr_in s;
    std::memset(&s, 0, sizeof s);
    s.sin_family = AF_INET;
    s.sin_port = a.port;
    s.sin_addr.s_addr = a.address;
    return s;
}
}  // namespace

int PosixUdpSocket() { return ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP); }

bool PosixBind(int fd, const Ipv4Address& at) {
    const sockaddr_in s = ToSockaddr(at);
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&s), sizeof s) == 0;
}

bool PosixSetNonBlocking(int fd, bool nonBlocking) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return false;
    return fcntl(fd, F_SETFL, nonBlocking ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) == 0;
}

bool PosixSetBroadcast(int fd, bool broadcast) {
    const int on = broadcast ? 1 : 0;
    return ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0;
}

long PosixSendTo(int fd, const void* data, size_t length, const Ipv4Address& to) {
    const sockaddr_in s = ToSockaddr(to);
    return long(::sendto(fd, data, length, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&s), sizeof s));
}

long PosixReceiveFrom(int fd, void* buffer, size_t capacity, Ipv4Address* from) {
    sockaddr_in s;
    std::memset(&s, 0, sizeof s);
    socklen_t size = sizeof s;
    // MSG_TRUNC: the datagram's real length, so that a cut one is told apart.
    const ssize_t n = ::recvfrom(fd, buffer, capacity, MSG_TRUNC, reinterpret_cast<sockaddr*>(&s), &size);
    if (n < 0) return -1;
    if (from) *from = Ipv4Address{s.sin_addr.s_addr, s.sin_port};
    return long(n);
}

bool PosixClose(int fd) { return ::close(fd) == 0; }

bool PosixHostName(char* name, size_t capacity) { return ::gethostname(name, capacity) == 0; }

uint16_t PosixHostToNetwork16(uint16_t value) { return htons(value); }

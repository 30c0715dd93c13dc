// Winsock's datagram calls on POSIX sockets: a SOCKET is the descriptor, errors are SOCKET_ERROR.
#include <cstring>

#include "platform/socket_internal.h"
#include "platform/win32.h"

namespace {
const WORD kGrantedVersion = MAKEWORD(2, 0);
const WORD kHighestVersion = MAKEWORD(2, 2);

bool IsSocket(SOCKET s) { return s >= 0 && s <= 0x7fffffff; }

// Only IPv4 addresses of the full record size are taken.
bool ReadAddress(const SOCKADDR* address, int length, Ipv4Address* out) {
    if (!address || length < int(sizeof(SOCKADDR_IN))) return false;
    SOCKADDR_IN in;
    std::memcpy(&in, address, sizeof in);
    if (in.sin_family != AF_INET) return false;
    *out = Ipv4Address{in.sin_addr.s_addr, in.sin_port};
    return true;
}
}  // namespace

int WSAStartup(WORD versionRequested, WSADATA* data) {
    if (!data) return SOCKET_ERROR;
    std::memset(data, 0, sizeof *data);
    // Below 2.0 there is nothing to offer.
    if ((versionRequested & 0xff) < 2) return SOCKET_ERROR;
    data->wVersion = kGrantedVersion;
    data->wHighVersion = kHighestVersion;
    std::strcpy(data->szDescription, "POSIX sockets");
    std::strcpy(data->szSystemStatus, "Running");
    data->iMaxUdpDg = 65507;
    return 0;
}

int WSACleanup() { return 0; }

SOCKET socket(int family, int type, int protocol) {
    if (family != AF_INET || type != SOCK_DGRAM || (protocol != 0 && protocol != IPPROTO_UDP)) return INVALID_SOCKET;
    const int fd = PosixUdpSocket();
    return fd < 0 ? INVALID_SOCKET : SOCKET(fd);
}

int bind(SOCKET s, const SOCKADDR* address, int addressLength) {
    Ipv4Address at;
    if (!IsSocket(s) || !ReadAddress(address, addressLength, &at)) return SOCKET_ERROR;
    return PosixBind(int(s), at) ? 0 : SOCKET_ERROR;
}

int gethostname(char* name, int nameLength) {
    if (!name || nameLength <= 0) return SOCKET_ERROR;
    return PosixHostName(name, size_t(nameLength)) ? 0 : SOCKET_ERROR;
}

int ioctlsocket(SOCKET s, long command, u_long* argument) {
    if (!IsSocket(s) || command != FIONBIO || !argument) return SOCKET_ERROR;
    return PosixSetNonBlocking(int(s), *argument != 0) ? 0 : SOCKET_ERROR;
}

int setsockopt(SOCKET s, int level, int option, const char* value, int valueLength) {
    if (!IsSocket(s) || level != SOL_SOCKET || option != SO_BROADCAST || !value || valueLength < 1) return SOCKET_ERROR;
    // A BOOL of any width: nonzero in any of its bytes switches it on.
    bool on = false;
    for (int i = 0; i < valueLength && i < int(sizeof(int)); ++i) on = on || value[i] != 0;
    return PosixSetBroadcast(int(s), on) ? 0 : SOCKET_ERROR;
}

int sendto(SOCKET s, const char* buffer, int length, int flags, const SOCKADDR* to, int toLength) {
    Ipv4Address at;
    if (!IsSocket(s) || !buffer || length < 0 || flags != 0 || !ReadAddress(to, toLength, &at)) return SOCKET_ERROR;
    const long sent = PosixSendTo(int(s), buffer, size_t(length), at);
    return sent < 0 ? SOCKET_ERROR : int(sent);
}

int recvfrom(SOCKET s, char* buffer, int length, int flags, SOCKADDR* from, int* fromLength) {
    if (!IsSocket(s) || !buffer || length < 0 || flags != 0) return SOCKET_ERROR;
    if (from && (!fromLength || *fromLength < int(sizeof(SOCKADDR_IN)))) return SOCKET_ERROR;
    Ipv4Address sender{0, 0};
    const long n = PosixReceiveFrom(int(s), buffer, size_t(length), &sender);
    if (n < 0) return SOCKET_ERROR;
    if (from) {
        SOCKADDR_IN in;
        std::memset(&in, 0, sizeof in);
        in.sin_family = AF_INET;
        in.sin_port = sender.port;
        in.sin_addr.s_addr = sender.address;
        std::memcpy(from, &in, sizeof in);
        *fromLength = int(sizeof in);
    }
    return n > length ? SOCKET_ERROR : int(n);
}

int closesocket(SOCKET s) {
    if (!IsSocket(s)) return SOCKET_ERROR;
    return PosixClose(int(s)) ? 0 : SOCKET_ERROR;
}

u_short htons(u_short value) { return PosixHostToNetwork16(value); }

#pragma once
// The POSIX socket calls under the Winsock stand-ins (platform/winsock.cpp). Kept apart because the
// system's socket headers and the Winsock names cannot share a file.
#include <cstddef>
#include <cstdint>

// An IPv4 address and port, both in network byte order.
struct Ipv4Address {
    uint32_t address;
    uint16_t port;
};

// A UDP socket's descriptor, or -1.
int PosixUdpSocket();
bool PosixBind(int fd, const Ipv4Address& at);
bool PosixSetNonBlocking(int fd, bool nonBlocking);
bool PosixSetBroadcast(int fd, bool broadcast);
// Bytes sent, or -1.
long PosixSendTo(int fd, const void* data, size_t length, const Ipv4Address& to);
// The whole length of the next datagram, also when it was longer than the buffer (which then holds its
// start), or -1 when none is pending or the call failed.
long PosixReceiveFrom(int fd, void* buffer, size_t capacity, Ipv4Address* from);
bool PosixClose(int fd);
bool PosixHostName(char* name, size_t capacity);
uint16_t PosixHostToNetwork16(uint16_t value);

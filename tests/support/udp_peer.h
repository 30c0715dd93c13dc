#pragma once
// The other side of a LAN test: a plain UDP socket that sends datagrams and waits for answers.
#include <cstdint>
#include <vector>

const uint32_t kLoopback = 0x7f000001;  // 127.0.0.1

class UdpPeer {
public:
    // Bound to the address (host byte order) and port; port 0 takes a free one.
    explicit UdpPeer(uint32_t address = 0, uint16_t port = 0);
    ~UdpPeer();
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;

    bool Ok() const { return fd_ >= 0; }
    uint16_t Port() const { return port_; }
    bool Send(const std::vector<uint8_t>& bytes, uint32_t address, uint16_t port);
    // Sends the datagrams in turn and calls `step` after every 40 and after the last, so that the
    // receiver's queue never overflows.
    void SendInBatches(const std::vector<std::vector<uint8_t>>& datagrams, uint32_t address, uint16_t port,
                       void (*step)());
    // The next datagram within the time, with its sender; false when none came.
    bool Receive(std::vector<uint8_t>* bytes, int timeoutMs, uint32_t* fromAddress = nullptr,
                 uint16_t* fromPort = nullptr);
    // Everything pending is read and dropped; returns how many datagrams there were.
    int Drain();

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

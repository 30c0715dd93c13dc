#pragma once
// LAN packets for tests: every field set, most to a value of their own, all within what a reader takes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/lan_packets.h"

// Record 1's view direction is zero, as a host sends it; the spare fields are zero.
HostPacket SampleHostPacket();
ClientPacket SampleClientPacket();

// A packet's datagram, and the datagrams of the samples.
std::vector<uint8_t> PacketBytes(const HostPacket& packet);
std::vector<uint8_t> PacketBytes(const ClientPacket& packet);
std::vector<uint8_t> SampleHostBytes();
std::vector<uint8_t> SampleClientBytes();

// The datagram cut short or padded with `fill` to every length from 0 to 1500 bytes but its own, shortest
// first.
std::vector<std::vector<uint8_t>> AtEveryOtherLength(std::vector<uint8_t> datagram, uint8_t fill);

// Little-endian words into a datagram.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value);
void PutF32(std::vector<uint8_t>& bytes, size_t at, float value);
uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t at);
float GetF32(const std::vector<uint8_t>& bytes, size_t at);

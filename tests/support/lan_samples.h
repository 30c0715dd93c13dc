#pragma once
// LAN packets for tests: every field set, each to a value of its own that a reader takes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/lan_packets.h"

// Record 1's view direction is zero, as a host sends it; the spare fields are zero.
HostPacket SampleHostPacket();
ClientPacket SampleClientPacket();

// The datagrams of the samples.
std::vector<uint8_t> SampleHostBytes();
std::vector<uint8_t> SampleClientBytes();

// Little-endian words into a datagram.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value);
void PutF32(std::vector<uint8_t>& bytes, size_t at, float value);
uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t at);
float GetF32(const std::vector<uint8_t>& bytes, size_t at);

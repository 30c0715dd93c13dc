#pragma once
// The two LAN datagrams, byte for byte: little-endian, 32-bit IEEE floats, no header and no checksum.
// Everything read comes from outside: a datagram is taken only at its exact length and only when every
// field that indexes, sizes or steers anything holds a value it may hold.
#include <cstddef>
#include <cstdint>

#include "state/lan_packets.h"

enum : size_t { kHostPacketBytes = 1372, kClientPacketBytes = 408 };

// The whole datagram; reserved and unwritten bytes are zero.
void WriteHostPacket(const HostPacket& packet, uint8_t (&out)[kHostPacketBytes]);
void WriteClientPacket(const ClientPacket& packet, uint8_t (&out)[kClientPacketBytes]);

// True, with *out filled, for a datagram that can be taken; false leaves *out as it was. The receiver
// ignores the reserved bytes, the spare fields and the client's record's view direction (all zero then).
bool ReadHostPacket(const uint8_t* data, size_t length, HostPacket* out);
bool ReadClientPacket(const uint8_t* data, size_t length, ClientPacket* out);

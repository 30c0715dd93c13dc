#pragma once
// The host of a LAN game: it runs the level with its physics, drives player 1 from the client's keys and
// sends both players' state to the client.
#include <cstdint>

#include "platform/win32.h"

// The sender of the last datagram taken in, where the host's sends go; family 0 before the first.
extern SOCKADDR_IN g_hostPeerAddress;
// Where the accepted client's join request came from. Once a client is accepted, datagrams from
// anywhere else are not taken in.
extern SOCKADDR_IN g_acceptedClientAddress;

// The level load's last step in a host game: the socket bound to the port on every local address,
// waiting for a client. Without Winsock, a socket, the bind or a host name the level runs alone.
void StartLanHost(uint16_t port);
// The host's step of a game frame, in place of the single-player game tick: the pending client datagrams
// (at most kMostLanDatagramsPerFrame), the game tick, then the handshake and a send when a datagram came
// or the clock is due. A send takes 1 off the clock, which stays at -1 or above.
void UpdateLanHost(uint16_t unusedPort);

#pragma once
// The one UDP socket of a LAN game, host or client, and the send pacing both roles share.
#include <cstdint>

#include "platform/win32.h"

// INVALID_SOCKET while no LAN game or request runs; every call on it is skipped then.
extern SOCKET g_lanSocket;
// Grows by 0.2 per frame-time unit (1.0 per 50 ms); each send takes 1.0 off. Also the client's
// interpolation factor. Never reset between games.
extern float g_sendClock;

// Winsock version 2.0 and a non-blocking UDP socket in g_lanSocket (an open one is closed first);
// false, with no socket, when either fails.
bool OpenLanSocket();
// Lets g_lanSocket send to the broadcast address.
void AllowLanBroadcast();
// Closes g_lanSocket if it is open and leaves INVALID_SOCKET behind.
void CloseLanSocket();
// Both packets back to Idle, and Winsock released.
void ShutdownLan();
// The end of a LAN game or request: the socket closed, then ShutdownLan.
void StopLan();

// One datagram taken off the socket: its bytes in a scratch buffer large enough for any datagram, so
// that the length is the datagram's own.
struct LanDatagram {
    const uint8_t* bytes;
    int length;
    SOCKADDR_IN from;
};
// False when none is pending or there is no socket.
bool ReceiveLanDatagram(LanDatagram* out);
// A frame takes at most this many datagrams off the socket and leaves the rest for the next, so that a
// sender that keeps the queue full cannot hold the frame. A game sends 20 a second.
enum { kMostLanDatagramsPerFrame = 64 };
// False when there is no socket or the send failed.
bool SendLanDatagram(const uint8_t* bytes, int length, const SOCKADDR_IN& to);

// An IPv4 address record; SameLanAddress compares family, port and address only.
SOCKADDR_IN LanAddress(uint32_t addressNetworkOrder, uint16_t port);
bool SameLanAddress(const SOCKADDR_IN& a, const SOCKADDR_IN& b);

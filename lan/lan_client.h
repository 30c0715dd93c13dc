#pragma once
// The client of a LAN game: it finds hosts by a broadcast, joins one, loads the host's level without
// physics of its own and from then on shows the host's state and sends its keys.
#include <cstdint>

#include "platform/win32.h"

// A host that answered a search.
struct FoundHost {
    uint32_t hostId;  // 0: an empty slot
    uint32_t hostState;
    uint32_t mapNumber;
    SOCKADDR_IN address;  // where its answer came from
};
enum { kFoundHostSlots = 5, kListedHostSlots = 3 };  // slots 0..2 are filled and shown

extern FoundHost g_foundHosts[kFoundHostSlots];
// The sender of the last datagram taken in; set to g_chosenHostAddress before each send.
extern SOCKADDR_IN g_clientPeerAddress;
// The host being joined, copied from a found host by the join click. While a join runs and during the
// game, datagrams from anywhere else are not taken in.
extern SOCKADDR_IN g_chosenHostAddress;
// The id of the joined host; all bits set before.
extern uint32_t g_joinedHostId;

// Opens the client socket and sends the client packet once: target -1 broadcasts a search on the port,
// target 0..2 asks found host `target` to take this client (any other target sends nothing).
void StartLanClient(uint16_t port, int32_t target);
// No host heard from: the host packet's id and state back to none, and every found host's.
void ForgetFoundHosts();
// The client's step: the pending host datagrams, at most kMostLanDatagramsPerFrame (a search lists the
// hosts that wait), the join once the host accepts, the players from the snapshots, and the client packet
// when the clock is due.
void UpdateLanClient(uint16_t unusedPort);

#pragma once
// Filling and reading the packets' player records. Record 0 of a snapshot pair is always the host's
// player, record 1 the client's: on the host players 0 and 1, on the client players 1 and 0.
#include "state/lan_packets.h"

// Client: the host's two records as of the last two sends.
extern PlayerSnapshot g_snapshotCurrent[2];
extern PlayerSnapshot g_snapshotPrevious[2];

// Host, before each send: both players into g_hostPacket, with the clocks.
void PackHostSnapshots();
// Client, in each frame of a running game: the keys, the mouse turn of player 0 and its view into
// g_clientPacket, with the clocks.
void PackClientInput();
// Client, after each send: previous <- current, current <- the records of g_hostPacket.
void ShiftSnapshotHistory();
// Client, in each frame of a running game: the players between the two snapshots by g_sendClock (at most
// 1), then the camera on player 0.
void ApplyHostSnapshots();

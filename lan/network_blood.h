#pragma once

// On a LAN client, in the frame's effects step just before the blood burst is drawn: every hit effect of
// the received host packet is taken (its slot freed) and the burst starts at the last one's position.
// Elsewhere nothing.
void TakeNetworkBlood();

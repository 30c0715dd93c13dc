#pragma once
// The search or join request of the LAN join screen: it listens for one second of frame time.

// Seconds left of the request; -1 while none runs. Set to 1.0 by the join screen's search and join
// clicks.
extern float g_lanRequestTimer;

// Once per frame of the join screen while the timer is 0 or more: the client's step, then the timer
// runs down; when it drops below 0 the request ends (socket closed, both packets Idle). A join that the
// host accepted ends the request at once and keeps the socket for the game.
void RunLanRequestCountdown();
// The join screen's Back: a request still running ends at once, its socket closed, both packets Idle and
// the countdown stopped, so that nothing of it runs on when the screen is drawn again.
void CancelLanRequest();

#pragma once
// The texts of the LAN screens (frontend/network_screens.cpp), keyboard-layout texts of the game's data.
#include <cstdint>

extern const char kNetworkTitle[];
extern const char kHostItemText[];
extern const char* const kJoinItemLines[2];
extern const char kHostTitle[];
extern const char kStartText[];
extern const char kJoinTitle[];
extern const char kSearchText[];
extern const char kBackText[];
extern const char kHostWaitingText[];
extern const char kHostPlayingText[];

// The name of map 1..10, null for any other number.
const char* MapName(uint32_t number);

#include "frontend/network_texts_internal.h"

const char kNetworkTitle[] = "Network game";
const char kHostItemText[] = "Host a game";
const char* const kJoinItemLines[2] = {"Join a game", "on the network"};
const char kHostTitle[] = "Host a game";
const char kStartText[] = "Start";
const char kJoinTitle[] = "Games on the network";
const char kSearchText[] = "Search";
const char kBackText[] = "Back";
const char kHostWaitingText[] = "waiting";
const char kHostPlayingText[] = "playing";

namespace {
const char* const kMapNames[10] = {
    "Courtyard", "Warehouse", "Crypt", "Street", "Bunker", "Arena", "Garden", "Station hall", "Ruins", "Cold store",
};
}  // namespace

const char* MapName(uint32_t number) { return number >= 1 && number <= 10 ? kMapNames[number - 1] : nullptr; }

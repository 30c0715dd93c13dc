// The three LAN screens: the network menu, the host's map choice and the join screen with the hosts a
// search found.
#include "frontend/menu_screen_internal.h"
#include "frontend/menu_state.h"
#include "frontend/network_texts_internal.h"
#include "lan/lan_client.h"
#include "lan/lan_request.h"
#include "render/fonts.h"
#include "render/textures.h"
#include "state/campaign_state.h"
#include "state/lan_packets.h"

namespace {
const int32_t kRowY[kListedHostSlots] = {310, 250, 190};

void PrintItem(int32_t x, int32_t y, int slot, const char* text) {
    PrintSmallText(x, y, TextItemBrightness(slot), kLayoutGlyphs, "%s", text);
}

// One found host: its id, whether it waits, and its map; an empty slot is a line of asterisks.
void DrawHostRow(int k) {
    const FoundHost& host = g_foundHosts[k];
    const int32_t y = kRowY[k];
    const float brightness = TextItemBrightness(k);
    if (host.hostId == 0) {
        PrintSmallText(220, y, brightness, kPlainGlyphs, "***********************************");
        return;
    }
    if (host.hostState == HostState::Idle) return;
    PrintSmallText(220, y, brightness, kPlainGlyphs, "ID:%2i", int(host.hostId));
    if (host.hostState == HostState::WaitingForClient) PrintItem(290, y, k, kHostWaitingText);
    if (host.hostState == HostState::InGame) PrintItem(290, y, k, kHostPlayingText);
    // Sixteen blanks put the map's name to the right of the state.
    if (const char* map = MapName(host.mapNumber))
        PrintSmallText(290, y, brightness, kLayoutGlyphs, "                %s", map);
}
}  // namespace

float TextItemBrightness(int slot) { return g_menuHover[slot] ? 1.0f : 0.7f; }

void DrawNetworkMenu() {
    DrawBackground(BmpSlot::NetworkBackground);
    PrintLargeText(290, 490, kLayoutGlyphs, "%s", kNetworkTitle);
    PrintItem(340, 310, 0, kHostItemText);
    PrintItem(340, 250, 1, kJoinItemLines[0]);
    PrintItem(340, 230, 1, kJoinItemLines[1]);
    PrintItem(340, 190, 2, kBackText);
}

void DrawNetworkHost() {
    DrawBackground(BmpSlot::NetworkBackground);
    PrintLargeText(290, 490, kLayoutGlyphs, "%s", kHostTitle);
    // The map's name steps aside while hovered.
    if (const char* map = MapName(uint32_t(g_levelNumber)))
        PrintItem(340 + 5 * g_menuHover[0], 310, 0, map);
    PrintItem(340, 250, 1, kStartText);
    PrintItem(340, 190, 2, kBackText);
}

void DrawNetworkJoin() {
    DrawBackground(BmpSlot::NetworkBackground);
    PrintLargeText(200, 410, kLayoutGlyphs, "%s", kJoinTitle);
    for (int k = 0; k < kListedHostSlots; ++k) DrawHostRow(k);
    PrintItem(340, 130, 3, kSearchText);
    PrintItem(340, 70, 4, kBackText);
    RunLanRequestCountdown();
}

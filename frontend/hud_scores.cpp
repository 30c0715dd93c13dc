// The two LAN scores in the top-left corner: the frags of the host's player and of the client's.
#include "frontend/hud_internal.h"
#include "render/fonts.h"
#include "state/lan_packets.h"

namespace {
// Keyboard-layout texts, printed glyph for byte in glyph half 0; a plain colon is laid over the 14th cell.
const char kHostScoreLabel[] = "Host         : %2i";
const char kClientScoreLabel[] = "Guest        : %2i";
const char kScoreColon[] = "             :";
static_assert(sizeof kHostScoreLabel - 1 == 18 && sizeof kClientScoreLabel - 1 == 18, "labels of 18 characters");
}  // namespace

void DrawNetworkScores() {
    PrintLargeText(10, 570, kLayoutGlyphs, kHostScoreLabel, int(g_hostPacket.frags[0]));
    PrintLargeText(10, 540, kLayoutGlyphs, kClientScoreLabel, int(g_hostPacket.frags[1]));
    PrintLargeText(10, 570, kPlainGlyphs, kScoreColon);
    PrintLargeText(10, 540, kPlainGlyphs, kScoreColon);
}

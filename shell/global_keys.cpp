#include "audio/global_sounds.h"
#include "shell/main_loop.h"
#include "state/frame_state.h"
#include "state/input_state.h"
#include "state/screen_state.h"
#include "state/tone_state.h"

// Releasing every one of these keys frees the one-shot latch that F1, E and Q share.
static const int kLatchKeys[18] = {VK_SPACE, VK_F1, VK_F2, VK_F3, 'Q', 'E', 'Y', 'R', 'F',
                                   'L',      'K',   'C',   'X',   'Z', 'O', 'P', 'I', 'U'};

static bool Held(int key) { return g_keys[key] != 0; }

void HandleGlobalKeys() {
    if (Held(VK_ESCAPE) && g_screenState == ScreenId::InGame) {
        g_screenState = ScreenId::Pause;
        g_footstepSound.Stop();
    }
    if (Held('T')) g_hdrIntensity += 0.001f * g_frameTime;
    if (Held('R')) g_hdrIntensity -= 0.001f * g_frameTime;
    if (Held('H')) g_hdrGamma += 0.001f * g_frameTime;
    if (Held('G')) g_hdrGamma -= 0.001f * g_frameTime;
    if (Held(VK_F1) && g_keyLatch == 0 && g_screenState == ScreenId::InGame) {
        g_showDebugOverlay = g_showDebugOverlay ? 0 : 1;
        g_keyLatch = 1;
    }
    for (int key : kLatchKeys)
        if (Held(key)) return;
    g_keyLatch = 0;
}

// The save and load screens: the four slots with their values and pictures, the pulsing bar on the
// picked one, and the back and action items in the bottom corners.
#include <GL/gl.h>

#include <cmath>

#include "frontend/menu_screen_internal.h"
#include "frontend/menu_state.h"
#include "frontend/save_slots.h"
#include "math/scalar.h"
#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/textures.h"

const char kLoadTitle[] = "Load game";
const char kLoadAction[] = "Load";
const char kSaveTitle[] = "Save game";
const char kSaveAction[] = "Save";

namespace {
const float kSlotTextBrightness = 0.7f;
// The first line of each slot; each slot's four lines stand 15 apart.
const int32_t kSlotTop[kSaveSlotCount] = {425, 347, 269, 179};
// The picture and the bar of slot k stand this high.
float SlotBase(int32_t k) { return float(370 - 79 * k); }

void PrintSlotLine(int32_t y, const char* label, int value) {
    PrintSmallText(210, y, kSlotTextBrightness, kLayoutGlyphs, label, value);
}

void DrawSlotTexts(int k) {
    const SaveSlotRecord& slot = g_saveSlots[k];
    const int32_t top = kSlotTop[k];
    PrintSlotLine(top, "Mission       %2i", slot.field1);
    PrintSlotLine(top - 15, "Time          %2i", FloatToInt(slot.field4));
    PrintSmallText(210, top - 15, kSlotTextBrightness, kLayoutGlyphs, "                 min");
    PrintSlotLine(top - 30, "Health        %2i", FloatToInt(slot.field2));
    PrintSlotLine(top - 45, "Kills         %2i", slot.field3);
}
}  // namespace

void DrawSaveScreen(const char* title, const char* action) {
    // The frame multiplies the cleared screen, the picture is added over it.
    DrawMaskedPicture(BmpSlot::SaveFrame, BmpSlot::SavePicture, 0, 0, 800, 600);
    glEnable(GL_DEPTH_TEST);

    PrintSmallText(7, 18, TextItemBrightness(0), kLayoutGlyphs, "Back");
    PrintSmallText(210, 18, TextItemBrightness(1), kLayoutGlyphs, "%s", action);
    PrintLargeText(305, 522, kLayoutGlyphs, "%s", title);
    for (int k = 0; k < kSaveSlotCount; ++k) DrawSlotTexts(k);
    PrintSmallText(210, 194, kSlotTextBrightness, kLayoutGlyphs, "Quick save");

    glColor4f(1, 1, 1, 1);
    for (int k = 0; k < kSaveSlotCount; ++k) {
        glTranslatef(0, SlotBase(k), 0);
        DrawScreenQuad(g_saveSlotPictures[k].glName, 95, 0, 199, 78);
        glTranslatef(0, -SlotBase(k), 0);
    }

    // The bar pulses with the fade clock, which runs on after the fade-in.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1, 1, 1, float(0.5 + 0.5 * std::sin(6.0 * g_menuFadeClock)));
    const float base = SlotBase(g_selectedSaveSlot);
    glTranslatef(0, base, 0);
    DrawScreenQuad(g_bmpTextures[BmpSlot::SaveSelection], 203, 0, 597, 78);
    glTranslatef(0, -base, 0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

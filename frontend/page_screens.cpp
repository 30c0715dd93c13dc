// The page screens: the bare intro picture, the text page about the game, and the mission briefing.
#include <GL/gl.h>

#include "frontend/briefing_pages_internal.h"
#include "frontend/menu_screen_internal.h"
#include "frontend/mission_intro.h"
#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "state/campaign_state.h"

namespace {
const float kPageTextBrightness = 0.7f;
const int kFinalPictureSlot = 28;  // the last page's second picture
const int32_t kLastBriefing = 9;

const char* const kInfoLines[11] = {
    "Morvalen was a quiet town in the valley",
    "until the research station on the hill",
    "went silent. Now the dead walk its",
    "streets, and one soldier is left inside",
    "the quarantine wall.",
    "Walk with W S A D or the arrow keys,",
    "turn and aim with the mouse, fire with",
    "the left button, change weapons with",
    "the right button or Q and E.",
    "Escape pauses the game; F1 shows the",
    "frame rate.",
};
const int32_t kInfoLineY[11] = {380, 360, 340, 320, 300, 250, 230, 210, 190, 170, 150};
const MenuItem kInfoBackItem = {0, 300, 70, "    Back", 335, 80};

// A picture of 250 x 270 with its corner at (x, y), turned about the screen's normal.
void DrawTurnedPicture(int slot, float x, float y, float degrees) {
    glTranslatef(x, y, 0);
    glRotatef(degrees, 0, 0, 1);
    DrawScreenQuad(g_bmpTextures[slot], 0, 0, 250, 270);
    glRotatef(-degrees, 0, 0, 1);
    glTranslatef(-x, -y, 0);
}
}  // namespace

void DrawIntroPicture() {
    glColor4f(1, 1, 1, 1);
    glDisable(GL_LIGHTING);
    UpdateMissionIntro();
}

void DrawInfoPage() {
    DrawBackgroundOnTop(BmpSlot::OptionsBackground);
    for (int i = 0; i < 11; ++i) PrintSmallText(28, kInfoLineY[i], kPageTextBrightness, kLayoutGlyphs, "%s", kInfoLines[i]);
    DrawMenuItem(kInfoBackItem, kLayoutGlyphs);
}

void DrawMissionBriefing() {
    DrawBackground(BmpSlot::NetworkBackground);
    PrintSmallText(170, 30, TextItemBrightness(0), kLayoutGlyphs, "Back");
    PrintSmallText(490, 30, TextItemBrightness(1), kLayoutGlyphs, "%s",
                   g_levelNumber < kLastBriefing ? "Briefing" : "Epilogue");
    // Outside 1..9 there is no page and no picture.
    const BriefingPage* page = FindBriefingPage(g_levelNumber);
    if (!page) return;
    PrintLargeText(page->titleX, page->titleY, kLayoutGlyphs, "%s", page->title);
    for (int i = 0; i < page->lineCount; ++i)
        PrintSmallText(70, page->lineY[i], kPageTextBrightness, kLayoutGlyphs, "%s", page->lines[i]);
    if (g_levelNumber == kLastBriefing)
        PrintSmallText(70, 430, kPageTextBrightness, kPlainGlyphs, "                            !!");
    glColor4f(1, 1, 1, 1);
    DrawTurnedPicture(page->picture, 435, 120, -15);
    if (g_levelNumber == kLastBriefing) DrawTurnedPicture(kFinalPictureSlot, 135, 70, 10);
}

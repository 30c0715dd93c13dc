#pragma once
#include <cstdint>

// The drawing of the screen that g_screenState names: background, title, items, other texts.
void DrawCurrentScreen();

// A picture over a mask: the mask multiplies what lies below, the picture is added over it. Leaves the
// depth test and blending off.
void DrawMaskedPicture(int maskSlot, int pictureSlot, float x0, float y0, float x1, float y1);

// One item: a hover slot with its button and label. The labels' leading blanks centre them.
struct MenuItem {
    int slot;
    int buttonX, buttonY;
    const char* label;
    int labelX, labelY;
};
// The item's button, hovered or not by its slot's flag, and its label in the small font with the flag
// as the brightness, printed in the glyph half given.
void DrawMenuItem(const MenuItem& item, int32_t glyphs);

// A screen's background picture over the whole screen, white, lighting off, in the state it finds.
void DrawBackground(int slot);
// The same with the depth test off while it is drawn.
void DrawBackgroundOnTop(int slot);

// The screens no menu item opens. Their texts, but for a few plain ones, are keyboard-layout texts,
// printed glyph for byte with the fonts' first glyph half (kLayoutGlyphs); a text item without a button
// is white while its slot is hovered and green otherwise.
float TextItemBrightness(int slot);

void DrawNetworkMenu();
void DrawNetworkHost();
// Also runs the search or join request of the screen (the LAN client's step), once per frame.
void DrawNetworkJoin();
// The three save and load screens share one layout; they differ by their title and action texts.
extern const char kLoadTitle[];
extern const char kLoadAction[];
extern const char kSaveTitle[];
extern const char kSaveAction[];
void DrawSaveScreen(const char* title, const char* action);
// The mission intro's timer and picture, without the intro's button.
void DrawIntroPicture();
void DrawInfoPage();
void DrawMissionBriefing();

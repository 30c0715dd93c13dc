// The screens the menus reach: each one's background, title, items and texts.
#include <GL/gl.h>

#include "frontend/menu_screen.h"
#include "frontend/menu_screen_internal.h"
#include "frontend/menu_state.h"
#include "frontend/mission_intro.h"
#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "state/screen_state.h"
#include "state/settings_state.h"

namespace {
// The option rows and help lines: the small font's green.
const float kOptionTextBrightness = 0.7f;

const MenuItem kMainMenuItems[] = {
    {0, 300, 350, " Dreadfall", 338, 360},
    {1, 300, 297, "Quick fight", 338, 307},
    {2, 300, 244, "  Options", 340, 254},
    {3, 300, 191, "    Quit", 335, 201},
};
const MenuItem kStoryMenuItems[] = {
    {0, 300, 350, " New game", 343, 360},
    {1, 300, 297, " Continue", 343, 307},
    {2, 300, 244, "   Back", 344, 254},
};
const MenuItem kDifficultyMenuItems[] = {
    {0, 300, 350, "   Easy", 350, 360},
    {1, 300, 297, "  Normal", 348, 307},
    {2, 300, 244, "Nightmare", 350, 254},
    {3, 300, 191, "  Back", 354, 201},
};
const MenuItem kQuitQuestionItems[] = {
    {3, 300, 191, "     No", 335, 201},
    {4, 300, 138, "    Yes", 339, 148},
};
// Drawn at the column's fourth and fifth places, hovered through slots 0 and 1.
const MenuItem kPauseItems[] = {
    {0, 300, 191, "  Continue", 342, 201},
    {1, 300, 138, "    Exit", 342, 148},
};
const MenuItem kOptionsItems[] = {
    {0, 150, 70, "    Back", 185, 80},
    {1, 450, 70, "   Apply", 485, 80},
};
const MenuItem kMissionIntroItems[] = {
    {0, 600, 30, "Next fight", 665, 40},
};

template <size_t N>
void DrawItems(const MenuItem (&items)[N]) {
    for (const MenuItem& item : items) DrawMenuItem(item, kPlainGlyphs);
}

void DrawMainMenu() {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    DrawBackground(BmpSlot::MenuBackground);
    glDisable(GL_BLEND);
    DrawItems(kMainMenuItems);
}

void DrawStoryMenu() {
    DrawBackground(BmpSlot::MenuBackground);
    DrawItems(kStoryMenuItems);
}

void DrawDifficultyMenu() {
    DrawBackground(BmpSlot::MenuBackground);
    PrintLargeText(244, 415, kPlainGlyphs, "Select difficulty");
    DrawItems(kDifficultyMenuItems);
}

void DrawQuitQuestion() {
    DrawBackgroundOnTop(BmpSlot::OptionsBackground);
    PrintLargeText(150, 320, kPlainGlyphs, "Do you really want to quit?");
    DrawItems(kQuitQuestionItems);
}

void DrawPause() {
    DrawBackground(BmpSlot::MenuBackground);
    PrintLargeText(315, 320, kPlainGlyphs, "  Pause");
    DrawItems(kPauseItems);
}

void PrintOptionText(int32_t x, int32_t y, const char* text) {
    PrintSmallText(x, y, kOptionTextBrightness, kPlainGlyphs, "%s", text);
}

// A row's label and, when the value is one of the row's, its text.
void PrintOptionRow(int32_t x, int32_t y, const char* label, int32_t valueX, const char* value) {
    PrintOptionText(x, y, label);
    if (value) PrintOptionText(valueX, y, value);
}

void DrawOptions() {
    DrawBackgroundOnTop(BmpSlot::OptionsBackground);
    DrawItems(kOptionsItems);

    const char* resolution = g_screenWidth == 640    ? "640x480"
                             : g_screenWidth == 800  ? "800x600"
                             : g_screenWidth == 1024 ? "1024x768"
                                                     : nullptr;
    PrintOptionRow(110, 400, "Display resolution", g_screenWidth == 1024 ? 330 : 335, resolution);
    const char* colour = g_colorBits == 16 ? "16 bit" : g_colorBits == 32 ? "32 bit" : nullptr;
    PrintOptionRow(110, 360, "Color depth", 340, colour);
    const char* depth = g_depthBits == 16 ? "16 bit" : g_depthBits == 24 ? "24 bit" : nullptr;
    PrintOptionRow(110, 320, "Depth buffer", 340, depth);
    PrintOptionRow(530, 400, "Sound", 629, g_soundEnabled ? "Yes" : "No");
    PrintOptionRow(530, 360, "Music", 629, g_musicEnabled ? "Yes" : "No");

    PrintOptionText(60, 260, "     Player movement control - buttons with arrows or W S A D");
    PrintOptionText(60, 240, "     The choice of weapons - right mouse button or Q E");
    PrintOptionText(60, 220, "     Fire - left mouse button");
}

// The intro may start the mission or leave for the main menu; its button is drawn in that frame too.
void DrawMissionIntro() {
    glColor4f(1, 1, 1, 1);
    glDisable(GL_LIGHTING);
    UpdateMissionIntro();
    DrawItems(kMissionIntroItems);
}
}  // namespace

void DrawMenuItem(const MenuItem& item, int32_t glyphs) {
    const uint8_t hovered = g_menuHover[item.slot];
    glTranslatef(float(item.buttonX), float(item.buttonY), 0);
    DrawMenuButton(hovered);
    glTranslatef(-float(item.buttonX), -float(item.buttonY), 0);
    PrintSmallText(item.labelX, item.labelY, float(hovered), glyphs, "%s", item.label);
}

void DrawBackground(int slot) {
    glColor4f(1, 1, 1, 1);
    glDisable(GL_LIGHTING);
    DrawScreenQuad(g_bmpTextures[slot], 0, 0, 800, 600);
}

void DrawBackgroundOnTop(int slot) {
    glDisable(GL_DEPTH_TEST);
    DrawBackground(slot);
    glEnable(GL_DEPTH_TEST);
}

void DrawCurrentScreen() {
    switch (g_screenState) {
        case ScreenId::MainMenu: DrawMainMenu(); break;
        case ScreenId::StoryMenu: DrawStoryMenu(); break;
        case ScreenId::DifficultyMenu: DrawDifficultyMenu(); break;
        case ScreenId::QuitQuestion: DrawQuitQuestion(); break;
        case ScreenId::Pause: DrawPause(); break;
        case ScreenId::Options: DrawOptions(); break;
        case ScreenId::MissionIntro: DrawMissionIntro(); break;
        case ScreenId::NetworkMenu: DrawNetworkMenu(); break;
        case ScreenId::NetworkHost: DrawNetworkHost(); break;
        case ScreenId::NetworkJoin: DrawNetworkJoin(); break;
        case ScreenId::LoadFromMenu: DrawSaveScreen(kLoadTitle, kLoadAction); break;
        case ScreenId::LoadFromPause: DrawSaveScreen(kLoadTitle, kLoadAction); break;
        case ScreenId::SaveFromPause: DrawSaveScreen(kSaveTitle, kSaveAction); break;
        case ScreenId::IntroPicture: DrawIntroPicture(); break;
        case ScreenId::InfoPage: DrawInfoPage(); break;
        case ScreenId::MissionBriefing: DrawMissionBriefing(); break;
        // Any other id shows only the fade-in and the cursor.
        default: break;
    }
}

// The screens no menu item opens, one menu frame each with the baked pictures and fonts: the LAN
// screens with their hosts and maps, the save and load screens, the text page, the mission briefing and
// the bare intro picture. Every text with its font, place, glyph half and brightness, and the quads that
// make each screen.
#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/menu_mouse.h"
#include "frontend/menu_screen.h"
#include "frontend/menu_state.h"
#include "frontend/mission_intro.h"
#include "frontend/save_slots.h"
#include "lan/lan_client.h"
#include "lan/lan_request.h"
#include "lan/lan_socket.h"
#include "platform/seams.h"
#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/front_end_globals.h"
#include "tests/support/menu_frame_fixture.h"
#include "tests/support/offscreen_frame.h"

namespace {
std::vector<PlacedQuad>& s_quads = RecordedQuads();
std::vector<TextPrint>& s_prints = RecordedPrints();

const TextFont kSmall = TextFont::SmallFont;
const TextFont kLarge = TextFont::LargeFont;

struct Text {
    TextFont font;
    int x, y;
    int half;
    float brightness;  // small text only
    std::string text;
};

class NetworkAndPageScreensTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        ResetFrontEndGlobals();
        g_resolutionIndex = ResolutionIndex::Res640x480;
        g_frameTime = 2.0f;
        SetVirtualCursor(true, 320, 240);
        g_menuFadeClock = 5;
        for (FoundHost& h : g_foundHosts) h = FoundHost{};
        g_lanRequestTimer = -1;
        StartRecording();
    }
    void TearDown() override {
        MenuFrameTest::TearDown();
        SetVirtualCursor(false);
        ResetFrontEndGlobals();
        g_lanRequestTimer = -1;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    static void Frame(int32_t screen) {
        g_screenState = screen;
        MenuFrameTest::Frame();
    }
    static void ExpectTexts(const std::vector<Text>& expected) {
        ASSERT_EQ(s_prints.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const TextPrint& p = s_prints[i];
            const Text& e = expected[i];
            SCOPED_TRACE(e.text);
            EXPECT_EQ(p.text, e.text);
            EXPECT_EQ(p.font, e.font);
            EXPECT_EQ(p.x, e.x);
            EXPECT_EQ(p.y, e.y);
            EXPECT_EQ(p.half, e.half);
            if (e.font != kSmall) continue;
            EXPECT_FLOAT_EQ(p.brightness, e.brightness);
        }
    }
    static uint32_t Bmp(int slot) { return g_bmpTextures[slot]; }
};

const int kLayout = 0, kPlain = 1;
}  // namespace

TEST_F(NetworkAndPageScreensTest, NetworkMenuAndHostScreenShowTheirItemsAndTheChosenMap) {
    g_menuHover[1] = 1;
    Frame(ScreenId::NetworkMenu);
    EXPECT_EQ(s_quads[0].texture, Bmp(BmpSlot::NetworkBackground));
    ExpectTexts({{kLarge, 290, 490, kLayout, 0, "Network game"},
                 {kSmall, 340, 310, kLayout, 0.7f, "Host a game"},
                 {kSmall, 340, 250, kLayout, 1.0f, "Join a game"},
                 {kSmall, 340, 230, kLayout, 1.0f, "on the network"},
                 {kSmall, 340, 190, kLayout, 0.7f, "Back"}});

    const struct {
        int32_t level;
        bool hovered;
        const char* map;  // null: no map text
    } cases[] = {{3, false, "Crypt"}, {3, true, "Crypt"}, {10, false, "Cold store"}, {0, true, nullptr},
                 {11, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ResetMenuHover();
        g_menuFadeClock = 5;
        g_menuHover[0] = c.hovered;
        g_menuHover[2] = 1;
        g_levelNumber = c.level;
        Frame(ScreenId::NetworkHost);
        std::vector<Text> expected = {{kLarge, 290, 490, kLayout, 0, "Host a game"}};
        // The hovered name steps five units aside.
        if (c.map) expected.push_back({kSmall, c.hovered ? 345 : 340, 310, kLayout, c.hovered ? 1.0f : 0.7f, c.map});
        expected.push_back({kSmall, 340, 250, kLayout, 0.7f, "Start"});
        expected.push_back({kSmall, 340, 190, kLayout, 1.0f, "Back"});
        ExpectTexts(expected);
    }
}

TEST_F(NetworkAndPageScreensTest, JoinScreenShowsEachFoundHostOrAnEmptyRow) {
    g_foundHosts[0] = FoundHost{7, HostState::WaitingForClient, 3, {}};
    g_foundHosts[1] = FoundHost{412, HostState::Idle, 2, {}};       // an idle host: an empty row
    g_foundHosts[2] = FoundHost{55, HostState::InGame, 14, {}};     // a map without a name
    g_foundHosts[3] = FoundHost{9, HostState::WaitingForClient, 1, {}};  // beyond the three rows
    g_menuHover[2] = 1;
    g_menuHover[3] = 1;
    Frame(ScreenId::NetworkJoin);
    EXPECT_EQ(s_quads[0].texture, Bmp(BmpSlot::NetworkBackground));
    ExpectTexts({{kLarge, 200, 410, kLayout, 0, "Games on the network"},
                 {kSmall, 220, 310, kPlain, 0.7f, "ID: 7"},
                 {kSmall, 290, 310, kLayout, 0.7f, "waiting"},
                 {kSmall, 290, 310, kLayout, 0.7f, "                Crypt"},
                 {kSmall, 220, 190, kPlain, 1.0f, "ID:55"},
                 {kSmall, 290, 190, kLayout, 1.0f, "playing"},
                 {kSmall, 340, 130, kLayout, 1.0f, "Search"},
                 {kSmall, 340, 70, kLayout, 0.7f, "Back"}});

    for (FoundHost& h : g_foundHosts) h = FoundHost{};
    Frame(ScreenId::NetworkJoin);
    const std::string stars(35, '*');
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s_prints[1 + k].text, stars);
        EXPECT_EQ(s_prints[1 + k].y, 310 - 60 * k);
        EXPECT_EQ(s_prints[1 + k].half, kPlain);
    }
}

TEST_F(NetworkAndPageScreensTest, JoinScreenRunsTheRequestForOneSecondOfFrameTime) {
    // No socket is open here: the client's step has nothing to send or take, and touches no network.
    ASSERT_EQ(g_lanSocket, INVALID_SOCKET);
    g_clientPacket.state = ClientState::Searching;
    g_hostPacket.state = HostState::WaitingForClient;
    g_lanRequestTimer = 1.0f;
    g_frameTime = 10;
    int frames = 0;
    while (g_lanRequestTimer >= 0 && frames < 20) {
        Frame(ScreenId::NetworkJoin);
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(g_clientPacket.state, ClientState::Idle);
    EXPECT_EQ(g_hostPacket.state, HostState::Idle);
    // Elsewhere the countdown stands still.
    g_lanRequestTimer = 0.5f;
    Frame(ScreenId::NetworkMenu);
    EXPECT_EQ(g_lanRequestTimer, 0.5f);
}

TEST_F(NetworkAndPageScreensTest, SaveScreensShowTheFourSlotsAndPulseThePickedOne) {
    const struct {
        int32_t screen;
        const char* title;
        const char* action;
    } cases[] = {{ScreenId::LoadFromMenu, "Load game", "Load"},
                 {ScreenId::LoadFromPause, "Load game", "Load"},
                 {ScreenId::SaveFromPause, "Save game", "Save"}};
    g_saveSlots[2] = SaveSlotRecord{4, 87.9f, 12, 31.6f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        g_selectedSaveSlot = 2;
        g_menuFadeClock = 1.25f;
        g_menuHover[1] = 1;
        Frame(c.screen);
        ASSERT_GE(s_quads.size(), 7u);
        EXPECT_EQ(s_quads[0].texture, Bmp(BmpSlot::SaveFrame));
        EXPECT_EQ(s_quads[0].destination, GL_ZERO);
        EXPECT_EQ(s_quads[1].texture, Bmp(BmpSlot::SavePicture));
        EXPECT_EQ(s_quads[1].source, GL_ONE);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s_quads[2 + k].texture, g_saveSlotPictures[k].glName);
            EXPECT_EQ(s_quads[2 + k].x0, 95);
            EXPECT_EQ(s_quads[2 + k].y0, 370 - 79 * k);
        }
        const PlacedQuad& bar = s_quads[6];
        EXPECT_EQ(bar.texture, Bmp(BmpSlot::SaveSelection));
        EXPECT_EQ(bar.x0, 203);
        EXPECT_EQ(bar.y0, 370 - 79 * 2);
        EXPECT_NEAR(bar.alpha, 0.5 + 0.5 * std::sin(6 * 1.25), 1e-5);
        EXPECT_EQ(bar.source, GL_SRC_ALPHA);
        EXPECT_EQ(bar.destination, GL_ONE);

        std::vector<Text> expected = {{kSmall, 7, 18, kLayout, 0.7f, "Back"},
                                      {kSmall, 210, 18, kLayout, 1.0f, c.action},
                                      {kLarge, 305, 522, kLayout, 0, c.title}};
        const int top[4] = {425, 347, 269, 179};
        for (int k = 0; k < 4; ++k) {
            const bool filled = k == 2;
            expected.push_back({kSmall, 210, top[k], kLayout, 0.7f, filled ? "Mission        4" : "Mission        0"});
            expected.push_back({kSmall, 210, top[k] - 15, kLayout, 0.7f, filled ? "Time          31" : "Time           0"});
            expected.push_back({kSmall, 210, top[k] - 15, kLayout, 0.7f, "                 min"});
            expected.push_back({kSmall, 210, top[k] - 30, kLayout, 0.7f, filled ? "Health        87" : "Health         0"});
            expected.push_back({kSmall, 210, top[k] - 45, kLayout, 0.7f, filled ? "Kills         12" : "Kills          0"});
        }
        expected.push_back({kSmall, 210, 194, kLayout, 0.7f, "Quick save"});
        ExpectTexts(expected);
        ResetMenuHover();
    }
    g_saveSlots[2] = SaveSlotRecord{};
    g_selectedSaveSlot = 0;
}

TEST_F(NetworkAndPageScreensTest, InfoPageShowsItsElevenLinesAndTheBackButton) {
    g_menuHover[0] = 1;
    Frame(ScreenId::InfoPage);
    EXPECT_EQ(s_quads[0].texture, Bmp(BmpSlot::OptionsBackground));
    EXPECT_EQ(s_quads[1].texture, Bmp(BmpSlot::ButtonMask));
    EXPECT_EQ(s_quads[1].x0, 300 - 31);
    EXPECT_EQ(s_quads[1].y0, 70 - 8);
    EXPECT_EQ(s_quads[2].texture, Bmp(BmpSlot::ButtonHover));
    ASSERT_EQ(s_prints.size(), 12u);
    const int y[11] = {380, 360, 340, 320, 300, 250, 230, 210, 190, 170, 150};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(s_prints[i].x, 28);
        EXPECT_EQ(s_prints[i].y, y[i]);
        EXPECT_EQ(s_prints[i].half, kLayout);
        EXPECT_FLOAT_EQ(s_prints[i].brightness, 0.7f);
        EXPECT_FALSE(s_prints[i].text.empty());
    }
    EXPECT_EQ(s_prints[11].text, "    Back");
    EXPECT_EQ(s_prints[11].x, 335);
    EXPECT_EQ(s_prints[11].y, 80);
    EXPECT_FLOAT_EQ(s_prints[11].brightness, 1.0f);
}

TEST_F(NetworkAndPageScreensTest, MissionBriefingShowsTheLevelsPageAndPictures) {
    const struct {
        int32_t level;
        int lines;
        int titleX, titleY;
        std::vector<std::pair<int, float>> pictures;  // slot and turn
        const char* second;  // the second item's text
    } cases[] = {
        {1, 14, 270, 510, {{7, -15}}, "Briefing"},
        {4, 6, 250, 490, {{18, -15}}, "Briefing"},
        {8, 7, 250, 470, {{26, -15}}, "Briefing"},
        {9, 3, 270, 510, {{27, -15}, {28, 10}}, "Epilogue"},
        {0, 0, 0, 0, {}, "Briefing"},  // no page and no picture
        {12, 0, 0, 0, {}, "Epilogue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        g_levelNumber = c.level;
        Frame(ScreenId::MissionBriefing);
        EXPECT_EQ(s_quads[0].texture, Bmp(BmpSlot::NetworkBackground));
        ASSERT_GE(s_prints.size(), 2u);
        EXPECT_EQ(s_prints[0].text, "Back");
        EXPECT_EQ(s_prints[0].x, 170);
        EXPECT_EQ(s_prints[1].text, c.second);
        EXPECT_EQ(s_prints[1].x, 490);
        const size_t page = c.lines ? 1 + c.lines + (c.level == 9 ? 1 : 0) : 0;
        ASSERT_EQ(s_prints.size(), 2 + page);
        if (c.lines) {
            EXPECT_EQ(s_prints[2].font, kLarge);
            EXPECT_EQ(s_prints[2].x, c.titleX);
            EXPECT_EQ(s_prints[2].y, c.titleY);
            for (int i = 0; i < c.lines; ++i) {
                EXPECT_EQ(s_prints[3 + i].x, 70);
                EXPECT_EQ(s_prints[3 + i].half, kLayout);
            }
        }
        if (c.level == 9) {
            const TextPrint& overlay = s_prints.back();
            EXPECT_EQ(overlay.half, kPlain);
            EXPECT_EQ(overlay.y, 430);
            EXPECT_EQ(overlay.text.find_first_not_of(' '), s_prints[4].text.size()) << "right after the second line";
        }
        ASSERT_EQ(s_quads.size(), 1 + c.pictures.size() + 2);  // background, pictures, the cursor's two
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            EXPECT_EQ(s_quads[1 + i].texture, Bmp(c.pictures[i].first));
            EXPECT_NEAR(s_quads[1 + i].turn, c.pictures[i].second, 1e-3);
        }
        if (c.pictures.size() == 2) {
            EXPECT_NEAR(s_quads[1].x0, 435, 1e-3);
            EXPECT_NEAR(s_quads[2].x0, 135, 1e-3);
            EXPECT_NEAR(s_quads[2].y0, 70, 1e-3);
        }
    }
}

TEST_F(NetworkAndPageScreensTest, TheIntroPictureRunsTheIntroWithoutACursor) {
    g_levelNumber = 9;  // a finished campaign: the intro leads back to the menu
    g_introTimer = 1.0f;
    Frame(ScreenId::IntroPicture);
    EXPECT_FLOAT_EQ(g_introTimer, 1.02f);
    EXPECT_TRUE(s_prints.empty());
    ASSERT_EQ(s_quads.size(), 1u);
    EXPECT_EQ(s_quads[0].texture, g_splashTextures[SplashSlot::LoadingPicture]);
    g_introTimer = 5.0f;
    Frame(ScreenId::IntroPicture);
    EXPECT_EQ(g_screenState, ScreenId::MainMenu);
}

// The save, text and briefing screens at one pixel a screen unit, for a person to judge
// (build/test-pictures/screen_*.png); each shows its texts where they belong.
TEST_F(NetworkAndPageScreensTest, PicturesOfTheSaveInfoAndBriefingScreens) {
    SetScreenQuadRecorder(nullptr);  // for the pictures only
    SetTextPrintRecorder(nullptr);
    const struct {
        const char* name;
        int32_t screen;
        int32_t level;
        int textX, textY;  // a point inside the first line of text
    } cases[] = {
        {"screen_save", ScreenId::SaveFromPause, 1, 215, 428},
        {"screen_info", ScreenId::InfoPage, 1, 40, 384},
        {"screen_briefing_1", ScreenId::MissionBriefing, 1, 75, 474},
        {"screen_briefing_9", ScreenId::MissionBriefing, 9, 75, 474},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenFrame frame(800, 600);
        ASSERT_TRUE(frame.Complete());
        g_resolutionIndex = ResolutionIndex::Res800x600;
        SetVirtualCursor(true, 700, 500);
        g_levelNumber = c.level;
        g_screenState = c.screen;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawMenuScreen();
        SaveFrame(c.name, 800, 600);
        const std::vector<uint8_t> pixels = frame.Read();
        int lit = 0;
        for (int y = c.textY - 8; y <= c.textY + 8; ++y)
            for (int x = c.textX; x < c.textX + 60; ++x) {
                const uint8_t* p = &pixels[(size_t(y) * 800 + x) * 4];
                lit += p[1] > 120 && p[0] < 100;  // the small font's green
            }
        EXPECT_GT(lit, 10) << "a line of green text";
    }
}

#include "frontend/mission_intro.h"

#include <GL/gl.h>

#include "frontend/campaign.h"
#include "frontend/menu_actions_internal.h"
#include "frontend/menu_mouse.h"
#include "render/screen_quad.h"
#include "render/textures.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "world/level.h"
#include "world/level_state.h"

float g_introTimer = 0;

namespace {
const float kIntroSeconds = 5.0f;
const int32_t kFirstMission = 1, kLastMission = 8;
}  // namespace

bool StartMissionFromIntro() {
    g_introTimer = 0;
    // Only the campaign's maps are loaded: 9 means the campaign is won, anything else is not a mission.
    if (g_levelNumber < kFirstMission || g_levelNumber > kLastMission) return false;
    StartLevel(g_levelNumber);
    SaveCareer();
    g_careerMode = 1;
    AnswerMenuClick();
    return true;
}

void UpdateMissionIntro() {
    g_introTimer += 0.01f * g_frameTime;
    // Below mission 1 the intro waits for its button.
    if (g_introTimer > kIntroSeconds && g_levelNumber >= kFirstMission && !StartMissionFromIntro()) {
        ResetMenuHover();
        g_screenState = ScreenId::MainMenu;
    }

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
    DrawScreenQuad(g_splashTextures[SplashSlot::LoadingPicture], 0, 0, 800, 600);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1, 1, 1, 1);
}

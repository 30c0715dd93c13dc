// The per-frame function. The order of every frame, as the game runs it:
//
// Loading frame (g_loadingPhase 1):
//   advance g_loadingClock
//   DrawSplashScreen: mode 0 (splash) below 7 s, mode 1 (loading picture) after
//   past 8 s, in the same frame: g_loadingPhase = 0, LoadBmpTextureTable, LoadTgaTextureTable,
//     LoadSkyCubeMap, LoadWeapons, LoadPrizeModels, LoadMonsterAssets, LoadPlayerHitbox, the menu
//     music starts when music is on, g_musicFade = -1.5. No elapsed time, no overlay.
//
// Game frame (g_screenState 0):
//    1 clear, identity, blend off, lighting on, white
//    2 advance the spawn points' ready timers
//    3 RunGameTick (single player), UpdateLanHost (host), UpdateLanClient (client)
//    4 DrawWeaponViewModel
//    5 lighting off, bind g_lightProgram
//    6 SelectNearestLights
//    7 UpdateCameraAndListener(0, 0)
//    8 free the LAN event slots after a host send
//    9 GL_LIGHT1 at (1000, 1000, 0, 1)
//   10 "ambientColor" (0.25, 0.25, 0.25, 1)
//   11 identity into g_inverseModelview, lights to object space
//   12 UploadLightUniforms
//   13 DrawLit on the map
//   14 DrawMonsters
//   15 program off, fog off, DrawSkyBox, fog on
//   16 UpdatePrizes (single player)
//   17 lighting and fog off, DrawLightHalos, fog on
//   18 DrawBloodDecals
//   19 identity, UpdateCameraAndListener(0, 1)
//   20 fog on, DrawBloodBurst (a LAN client's hit effects taken first), DrawImpactMarks, DrawImpactSmoke
//   21 identity, DrawMuzzleFlash
//   22 copy the frame into g_sceneTexture
//   23 tone pass and four blur passes
//   24 DrawHud
//   25 CheckLevelEnd
//
// Menu frame (g_screenState not 0, also right after the level ended):
//   reset the listener, place the menu sounds, refill and fade the music (not on the pause screen)
//   DrawMenuScreen (the mission intro's timer and start run inside it)
//
// End of game and menu frames: g_elapsedSeconds, the debug overlay when it is on, lighting on.
#include "shell/frame.h"

#include <GL/gl.h>

#include "audio/menu_music.h"
#include "frontend/hud.h"
#include "frontend/menu_screen.h"
#include "lan/lan_client.h"
#include "lan/lan_host.h"
#include "lan/network_blood.h"
#include "math/scalar.h"
#include "render/debug_overlay.h"
#include "render/effects.h"
#include "render/lights.h"
#include "render/ms3d_model.h"
#include "render/post_process.h"
#include "render/shader_programs.h"
#include "render/sky_box.h"
#include "render/splash_screen.h"
#include "render/textures.h"
#include "state/frame_clock.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "state/tone_state.h"
#include "world/camera.h"
#include "world/drawn_actors.h"
#include "world/game_mode.h"
#include "world/game_tick.h"
#include "world/level.h"
#include "world/level_end.h"
#include "world/player.h"
#include "world/prizes.h"
#include "world/shared_assets.h"
#include "world/spawn_points.h"
#include "world/weapon_view_models.h"

namespace {
// Kept between frames and never reset, not even when the clock restarts; double, so that frame
// times stay exact after hours of play.
double s_previousSeconds = 0;
double s_previousTenths = 0;

void RunLoadingFrame() {
    g_loadingClock += 0.01f * g_frameTime;
    DrawSplashScreen(g_loadingClock < 7.0f ? SplashMode::Splash : SplashMode::Loading);
    if (g_loadingClock > 8.0f) {
        g_loadingPhase = 0;
        LoadBmpTextureTable();
        LoadTgaTextureTable();
        LoadSkyCubeMap();
        LoadWeapons();
        LoadPrizeModels();
        LoadMonsterAssets();
        LoadPlayerHitbox();
        StartMenuMusic();
    }
}

void RunGameFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);

    for (int k = 0; k <= g_lastSpawnPoint; ++k) g_spawnPoints[k].readyTimer += 0.01f * g_frameTime;
    if (g_gameMode == GameMode::SinglePlayer) RunGameTick();
    else if (g_gameMode == GameMode::Host) UpdateLanHost(kLanPort);
    else if (g_gameMode == GameMode::Client) UpdateLanClient(kLanPort);
    DrawWeaponViewModel(LocalGunView(), &g_players[0].recoilPhase, g_weaponViewModels);

    glDisable(GL_LIGHTING);
    g_glUseProgramObjectARB(g_lightProgram);
    SelectNearestLights();
    UpdateCameraAndListener(0, 0);
    // An event travels in exactly one host packet: played here, then freed after the send.
    if (g_hostSentThisFrame) {
        g_hostSentThisFrame = 0;
        FreeNetEvents();
    }

    static const float kLight1Position[4] = {1000, 1000, 0, 1};
    glLightfv(GL_LIGHT1, GL_POSITION, kLight1Position);
    g_glUniform4fARB(g_lightUniforms[LightUniform::AmbientColor], 0.25f, 0.25f, 0.25f, 1.0f);
    // The map's model matrix is the identity: the lights stay in world space.
    glPushMatrix();
    glLoadIdentity();
    glGetFloatv(GL_MODELVIEW_MATRIX, g_inverseModelview);
    TransformLightsToObjectSpace();
    glPopMatrix();
    UploadLightUniforms();
    g_mapModel->DrawLit();
    MonsterFigure figures[kMonsterFigureCount];
    GatherMonsterFigures(figures);
    DrawMonsters(figures, g_monsterModels);

    g_glUseProgramObjectARB(0);
    glDisable(GL_FOG);
    DrawSkyBox(0, -1000, 0, 8000, 3000, 8000);
    glEnable(GL_FOG);

    if (g_gameMode == GameMode::SinglePlayer) UpdatePrizes();

    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    g_lightModel->DrawLightHalos();
    glEnable(GL_FOG);
    DrawBloodDecals();

    glLoadIdentity();
    UpdateCameraAndListener(0, 1);
    glEnable(GL_FOG);
    const Vector3 eye = EffectEyePoint(g_cameraPos, g_players[0].bobPhase);
    TakeNetworkBlood();
    DrawBloodBurst(eye);
    DrawImpactMarks();
    DrawImpactSmoke(eye);
    glLoadIdentity();
    DrawMuzzleFlash(LocalGunView());

    CopyFrameToSceneTexture();
    RunPostProcessPass(PostPassKind::Hdr, 0);
    for (uint32_t pass = 1; pass <= 4; ++pass) RunPostProcessPass(PostPassKind::Blur, pass);
    DrawHud();
    CheckLevelEnd();
}

void EndFrame() {
    g_elapsedSeconds += 0.01f * g_frameTime;
    if (g_showDebugOverlay == 1) DrawDebugOverlay(g_framesPerSecond, g_hdrIntensity, g_hdrGamma);
    glEnable(GL_LIGHTING);
}
}  // namespace

void MeasureFrameTime() {
    double seconds = ReadFrameClockMsPrecise() / 1000.0;
    double interval = seconds - s_previousSeconds;
    // Two equal readings would divide by zero.
    g_framesPerSecond = interval != 0 ? float(1.0 / interval) : 0.0f;
    s_previousSeconds = seconds;

    double tenths = ReadFrameClockMsPrecise() / 100.0;
    g_frameTime = 10.0f * AbsFloat(float(tenths - s_previousTenths));
    s_previousTenths = tenths;
    // A frame of 50 ms or more counts as 1 ms.
    if (!(g_frameTime < 5.0f)) g_frameTime = 0.1f;
}

int RunFrame() {
    MeasureFrameTime();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();

    if (g_loadingPhase == 1) {
        RunLoadingFrame();
        return 1;
    }
    if (g_screenState == ScreenId::InGame) RunGameFrame();
    if (g_screenState != ScreenId::InGame) {
        UpdateMenuAudio();
        DrawMenuScreen();
    }
    EndFrame();
    return 1;
}

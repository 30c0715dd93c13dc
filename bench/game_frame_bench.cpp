// A whole game frame as the message loop runs it (RunFrame, then the buffer swap) in the game's own
// 800 x 600 window: on map 1, on an empty level so that the scene copy and the bloom passes stand
// alone, and on map 1 with the eight monsters in view and the machine gun firing into them. Needs an X server (DISPLAY); on Mesa's llvmpipe every pass that reads what the one before it
// wrote waits for that drawing to finish. Reports the median of five runs, the processor time of all the
// program's threads a frame (the rasteriser's included) and the triangles a frame sends.
#include <benchmark/benchmark.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "platform/random.h"
#include "platform/seams.h"
#include "platform/win32.h"
#include "shell/frame.h"
#include "shell/window.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "render/effects.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"

namespace {
int AnswerOk(LPCSTR, LPCSTR, UINT) { return IDOK; }

// The window, the renderer and the end of the loading phase, once for the whole run.
bool OpenGame() {
    static const bool open = [] {
        if (!std::getenv("DISPLAY") || chdir(MORVALEN_GAME_DIR) != 0) return false;
        SetMessageBoxAnswerer(AnswerOk);
        SetVirtualCursor(true, 320, 240);
        g_resolutionIndex = ResolutionIndex::Res800x600;
        ApplyResolutionIndex(g_resolutionIndex);
        if (!CreateGameWindow("Morvalen", g_screenWidth, g_screenHeight, 32, false, 24)) return false;
        g_loadingPhase = 1;
        g_loadingClock = 8.05f;
        RunFrame();
        return true;
    }();
    return open;
}

// The primitives one frame hands to the rasteriser, counted by GL.
struct TriangleCounter {
    PFNGLGENQUERIESPROC gen = reinterpret_cast<PFNGLGENQUERIESPROC>(wglGetProcAddress("glGenQueries"));
    PFNGLBEGINQUERYPROC begin = reinterpret_cast<PFNGLBEGINQUERYPROC>(wglGetProcAddress("glBeginQuery"));
    PFNGLENDQUERYPROC end = reinterpret_cast<PFNGLENDQUERYPROC>(wglGetProcAddress("glEndQuery"));
    PFNGLGETQUERYOBJECTUIVPROC result =
        reinterpret_cast<PFNGLGETQUERYOBJECTUIVPROC>(wglGetProcAddress("glGetQueryObjectuiv"));

    GLuint Count(void (*frame)()) {
        GLuint query = 0, triangles = 0;
        gen(1, &query);
        begin(GL_PRIMITIVES_GENERATED, query);
        frame();
        end(GL_PRIMITIVES_GENERATED);
        result(query, GL_QUERY_RESULT, &triangles);
        return triangles;
    }
};

double ProcessSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void GameFrame() {
    RunFrame();
    SwapBuffers(g_deviceContext);
}

// level 0 is no level at all: no map, no lights, the player at the start.
void BM_GameFrame(benchmark::State& state) {
    if (!OpenGame()) {
        state.SkipWithError("no window (is DISPLAY set?)");
        return;
    }
    GameSrand(1);
    g_gameMode = GameMode::SinglePlayer;
    g_careerMode = 0;
    g_playerStartPos = Vector3(-70, 3, -107);
    g_playerStartDir = Vector3(1, 0, 0);
    LoadLevel(int32_t(state.range(0)));
    g_screenState = ScreenId::InGame;
    for (int i = 0; i < 10; ++i) GameFrame();  // settle the glow and the caches

    const double cpuStart = ProcessSeconds();
    for (auto _ : state) GameFrame();
    // The rasteriser's threads work for the frame too: their time, per frame.
    state.counters["all_threads_ms"] =
        benchmark::Counter(1000 * (ProcessSeconds() - cpuStart), benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = TriangleCounter().Count(GameFrame);
    UnloadLevel();
}
BENCHMARK(BM_GameFrame)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// Map 1 with all eight monsters walking at the player from in front and the machine gun held down into
// them: a blood burst every few frames, every pool slot and a quarter of the mark slots in use. Nobody
// dies of it: both sides have health to spare.
void BM_GameFrameWithMonstersAndEffects(benchmark::State& state) {
    if (!OpenGame()) {
        state.SkipWithError("no window (is DISPLAY set?)");
        return;
    }
    GameSrand(1);
    g_gameMode = GameMode::SinglePlayer;
    g_careerMode = 0;
    g_playerStartPos = Vector3(-70, 3, -107);
    g_playerStartDir = Vector3(1, 0, 0);
    LoadLevel(1);
    g_screenState = ScreenId::InGame;
    Player& p = g_players[0];
    p.weapon = p.shownWeapon = 3;
    p.ammo[3] = 1 << 30;
    p.health = 1e9f;
    // In front of the player as the level start placed it; y of the floor under it.
    const Vector3 at = p.body->GetPosition();
    Vector3 ahead(p.viewDir.x, 0, p.viewDir.z);
    ahead.Normalize();
    const Vector3 side(-ahead.z, 0, ahead.x), up(0, 1, 0);
    const float floor = at.y - 1.25f;
    for (int i = 0; i <= g_lastMonsterIndex; ++i) {
        Monster& m = g_monsters[i];
        // In the line of fire, one behind the other: every shot meets them all.
        m.Respawn(at + ahead * (12.0f + 2.5f * i) + side * (i % 2 ? -0.5f : 0.5f));
        m.health = 1e9f;
    }
    for (int k = 0; k < g_bloodDecalCount; ++k) {
        const Vector3 pool = Vector3(at.x, floor, at.z) + ahead * (8.0f + k % 6) + side * (-5.0f + 2 * (k / 6));
        g_bloodDecals[k] = BloodDecal{pool, pool + up, 0.9f, k % 2};
    }
    for (int k = 0; k < g_impactMarkCount / 4; ++k) {
        const Vector3 mark = at + ahead * 30.0f + side * (-5.0f + k / 5.0f) + up * float(k % 5);
        g_impactMarks[k] = ImpactMark{mark, mark - ahead, k % 4, 0.5f, 1.0f};
    }
    g_fireButton = 1;
    for (int i = 0; i < 10; ++i) GameFrame();

    const double cpuStart = ProcessSeconds();
    for (auto _ : state) GameFrame();
    state.counters["all_threads_ms"] =
        benchmark::Counter(1000 * (ProcessSeconds() - cpuStart), benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = TriangleCounter().Count(GameFrame);
    int particles = 0;
    for (const EffectParticle& b : g_bloodParticles) particles += b.life > 0;
    for (const EffectParticle& s : g_smokeParticles) particles += s.life > 0;
    state.counters["live_particles"] = particles;
    g_fireButton = 0;
    UnloadLevel();
}
BENCHMARK(BM_GameFrameWithMonstersAndEffects)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
}  // namespace

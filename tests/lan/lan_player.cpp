// One of the two programs of the LAN end-to-end test: the game itself (its entry, message loop, window
// and renderer) with a step of its own between the loop's passes, which plays one side of a scripted
// LAN game and reports what it sees to a status file for the test script. No menu item leads to the LAN
// screens, so the step enters them itself; from there on it plays as a player would: the pointer on an
// item and a click, keys and the fire button, all as window messages through the window procedure.
//   LAN_PLAYER_ROLE    host or client
//   LAN_PLAYER_STATUS  the status file, rewritten a few times a second; the file <status>.go, made by
//                      the script, releases the scripted moves: the client strafes right and the host
//                      walks ahead, each for kWalk units, then the host shoots until it has a frag.
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "lan/lan_client.h"
#include "lan/lan_request.h"
#include "platform/seams.h"
#include "platform/win32.h"
#include "render/ms3d_model.h"
#include "shell/window.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/physics_kit.h"
#include "world/player.h"

namespace {
using Clock = std::chrono::steady_clock;

const int32_t kHostMap = 3;
const float kDuelDistance = 20;
// How far each player walks once released. The moves end by distance, not by time: a loaded machine
// runs the game in slow motion (a frame of 50 ms or more counts as 1 ms).
const float kWalk = 1.5f;

// The host picks this map with two clicks on the map item.
const int kMapClicks = kHostMap - 1;
// Long enough on a screen for the script's picture of it.
const double kShowSeconds = 1.5;

enum class Phase { Loading, Entering, Menus, InGame };

struct Harness {
    bool host = false;
    std::string status;
    Phase phase = Phase::Loading;
    long passes = 0;
    long anomalies = 0;
    bool duelSet = false;
    bool released = false;
    Clock::time_point loadedAt, inGameAt, lastStatus, shownSince;
    int mapClicks = 0;
    bool shown = false;
    // A click under way: the pointer is on its item from this pass on, the click follows two frames later.
    int clickSlot = -1;
    long clickPass = 0;
    Vector3 goPosition;
    bool firing = false, walking = false, walked = false;
    std::deque<MSG> pending;
};
Harness s_harness;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void Queue(UINT message, WPARAM w, LPARAM l = 0) { s_harness.pending.push_back(MSG{g_mainWindow, message, w, l}); }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// What a taken datagram may never leave behind, checked independently of the readers in every pass.
void WatchForAnomalies() {
    bool bad = false;
    if (s_harness.host) {
        const ClientPacket& c = g_clientPacket;
        bad = c.state != ClientState::InGame || int32_t(c.clientId) != g_acceptedClientId ||
              !std::isfinite(c.viewDir[0]) || !std::isfinite(c.viewDir[1]) || !std::isfinite(c.viewDir[2]) ||
              !std::isfinite(c.pitch);
        for (uint32_t key : c.keys) bad = bad || (key != KeyState::Released && key != KeyState::Pressed);
    } else {
        const HostPacket& h = g_hostPacket;
        bad = h.state != HostState::InGame || h.hostId != g_joinedHostId || int32_t(h.mapNumber) != g_levelNumber;
        for (const PlayerSnapshot& s : h.players)
            bad = bad || !std::isfinite(s.health) || !Finite(s.position) || !Finite(s.viewDir) || s.weapon < 0 ||
                  s.weapon > 3 || s.shownWeapon < 0 || s.shownWeapon > 3;
        for (const NetEvent& e : h.events) bad = bad || !Finite(e.position) || e.kind < -1 || e.kind > 33;
    }
    for (const Player& p : g_players) bad = bad || !Finite(p.position) || !std::isfinite(p.health);
    if (bad) ++s_harness.anomalies;
}

void WriteStatus() {
    const std::string temporary = s_harness.status + ".tmp";
    FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f) return;
    const Player &p0 = g_players[0], &p1 = g_players[1];
    std::fprintf(f, "role=%s\npasses=%ld\nloading=%d\nscreen=%d\nmode=%d\n", s_harness.host ? "host" : "client",
                 s_harness.passes, int(g_loadingPhase), int(g_screenState), int(g_gameMode));
    std::fprintf(f, "hostState=%u\nclientState=%u\nmap=%d\nhostId=%u\nfound=%u\n", g_hostPacket.state,
                 g_clientPacket.state, int(g_levelNumber), g_hostPacket.hostId, g_foundHosts[0].hostId);
    std::fprintf(f, "p0=%.3f %.3f %.3f\np1=%.3f %.3f %.3f\n", p0.position.x, p0.position.y, p0.position.z,
                 p1.position.x, p1.position.y, p1.position.z);
    std::fprintf(f, "frameTime=%.2f\nwalked=%d\n", g_frameTime, s_harness.walked ? 1 : 0);
    std::fprintf(f, "health0=%.2f\nhealth1=%.2f\nfrags=%u %u\nanomalies=%ld\nfiring=%d\n", p0.health, p1.health,
                 g_hostPacket.frags[0], g_hostPacket.frags[1], s_harness.anomalies, s_harness.firing ? 1 : 0);
    std::fclose(f);
    std::rename(temporary.c_str(), s_harness.status.c_str());
}

bool Released() {
    if (!s_harness.released) {
        struct stat st;
        s_harness.released = stat((s_harness.status + ".go").c_str(), &st) == 0;
        if (s_harness.released) s_harness.goPosition = g_players[0].position;
    }
    return s_harness.released;
}

// Holds the key down until this machine's player has walked kWalk on the floor.
void Walk(WPARAM key) {
    Harness& h = s_harness;
    if (h.walked) return;
    const Vector3 d = g_players[0].position - h.goPosition;
    const bool far = std::sqrt(d.x * d.x + d.z * d.z) >= kWalk;
    if (!h.walking && !far) {
        Queue(WM_KEYDOWN, key);
        h.walking = true;
    } else if (h.walking && far) {
        Queue(WM_KEYUP, key);
        h.walking = false;
        h.walked = true;
    }
}

// A click on item k of a LAN screen: the pointer goes to the middle of the item (in the window's pixels
// at 640 x 480, which the menus scale by 1.25), the menu frames read it, then the buttons go down and up.
// True once the click has been handed over.
bool Click(int k) {
    Harness& h = s_harness;
    if (h.clickSlot != k) {
        SetCursorPos(320, 221 + 48 * k);
        h.clickSlot = k;
        h.clickPass = h.passes;
        return false;
    }
    if (h.passes < h.clickPass + 3) return false;
    const LPARAM at = MAKELPARAM(320, 221 + 48 * k);
    Queue(WM_MOUSEMOVE, 0, at);
    Queue(WM_LBUTTONDOWN, MK_LBUTTON, at);
    Queue(WM_LBUTTONUP, 0, at);
    h.clickSlot = -1;
    return true;
}

// True once the screen has been shown for a while since the first call.
bool ShownLongEnough() {
    Harness& h = s_harness;
    if (!h.shown) {
        h.shown = true;
        h.shownSince = Clock::now();
    }
    if (Seconds(h.shownSince) < kShowSeconds) return false;
    h.shown = false;
    return true;
}

// A clear line of kDuelDistance from the host's player at eye height, with floor under its far end: the
// client's player goes there, the host's looks at it.
void SetUpDuel() {
    Player& host = g_players[0];
    Player& guest = g_players[1];
    const Vector3 from = host.body->GetPosition();
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        const Vector3 dir(float(std::cos(a)), 0, float(std::sin(a)));
        const float eye[3] = {from.x, from.y + 2.5f, from.z};
        const float end[3] = {from.x + dir.x * (kDuelDistance + 3), eye[1], from.z + dir.z * (kDuelDistance + 3)};
        float hit[3], normal[3];
        if (g_mapModel->IntersectSegment(eye, end, hit, normal)) continue;
        const Vector3 at = from + dir * kDuelDistance;
        const float top[3] = {at.x, at.y + 1, at.z};
        const float bottom[3] = {at.x, at.y - 6, at.z};
        if (!g_mapModel->IntersectSegment(top, bottom, hit, normal)) continue;
        guest.body->SetPosition(at);
        host.viewDir = dir;
        host.pitch = 0;
        std::fprintf(stderr, "lan_player: duel from (%.1f %.1f %.1f) along %d\n", from.x, from.y, from.z, k);
        return;
    }
    std::fprintf(stderr, "lan_player: no clear line for a duel\n");
}

// The host's player looks at the eye height of the client's player.
void Aim() {
    Player& host = g_players[0];
    Vector3 d = g_players[1].position - host.position;
    d.Normalize();
    if (d.Length() > 0) host.viewDir = d;
}

// On the host screen: the map item until the map is chosen, then the start item.
void StepHostScreens() {
    Harness& h = s_harness;
    if (g_screenState != ScreenId::NetworkHost || !h.pending.empty()) return;
    if (h.mapClicks < kMapClicks) {
        if (Click(0)) ++h.mapClicks;
    } else if (ShownLongEnough() || h.clickSlot == 1) {
        Click(1);
    }
}

void StepHost() {
    Harness& h = s_harness;
    if (h.phase == Phase::Entering) {
        g_screenState = ScreenId::NetworkHost;
        h.phase = Phase::Menus;
    }
    if (h.phase == Phase::Menus) StepHostScreens();
    if (h.phase == Phase::Menus && g_hostPacket.state == HostState::InGame) {
        h.phase = Phase::InGame;
        h.inGameAt = Clock::now();
    }
    if (h.phase != Phase::InGame) return;
    WatchForAnomalies();
    if (!h.duelSet && Seconds(h.inGameAt) > 1.0) {
        SetUpDuel();
        h.duelSet = true;
    }
    if (!h.duelSet || !Released()) return;
    Walk('W');
    const bool shooting = h.walked && g_hostPacket.frags[0] == 0;
    if (shooting) Aim();
    if (shooting && !h.firing) {
        Queue(WM_LBUTTONDOWN, MK_LBUTTON);
        h.firing = true;
    } else if (!shooting && h.firing) {
        Queue(WM_LBUTTONUP, 0);
        h.firing = false;
    }
}

// On the join screen, between requests: the first host listed is joined once it has been shown for a
// while; with none listed, the search again.
void StepJoinScreen() {
    Harness& h = s_harness;
    if (g_screenState != ScreenId::NetworkJoin || !h.pending.empty()) return;
    if (g_lanRequestTimer >= 0 && h.clickSlot < 0) return;
    if (g_foundHosts[0].hostId != 0) {
        if (ShownLongEnough() || h.clickSlot == 0) Click(0);
    } else {
        Click(3);
    }
}

void StepClient() {
    Harness& h = s_harness;
    if (h.phase == Phase::Entering) {
        g_screenState = ScreenId::NetworkJoin;
        h.phase = Phase::Menus;
    }
    if (h.phase == Phase::Menus) {
        StepJoinScreen();
        if (g_clientPacket.state == ClientState::InGame && g_hostPacket.state == HostState::InGame) {
            h.phase = Phase::InGame;
            h.inGameAt = Clock::now();
        }
    }
    if (h.phase != Phase::InGame) return;
    WatchForAnomalies();
    if (!Released()) return;
    Walk('D');
}

bool Step(MSG* msg) {
    Harness& h = s_harness;
    ++h.passes;
    if (h.phase == Phase::Loading && g_loadingPhase == 0 && g_screenState == ScreenId::MainMenu) {
        if (h.loadedAt == Clock::time_point()) h.loadedAt = Clock::now();
        if (Seconds(h.loadedAt) > 0.5) h.phase = Phase::Entering;
    }
    if (h.host) StepHost();
    else StepClient();
    if (Seconds(h.lastStatus) > 0.2) {
        WriteStatus();
        h.lastStatus = Clock::now();
    }
    if (h.pending.empty()) return false;
    *msg = h.pending.front();
    h.pending.pop_front();
    return true;
}

// Installed before the game's entry runs; without both settings the program is the plain game.
struct Install {
    Install() {
        const char* role = std::getenv("LAN_PLAYER_ROLE");
        const char* status = std::getenv("LAN_PLAYER_STATUS");
        if (!role || !status) return;
        s_harness.host = std::strcmp(role, "host") == 0;
        s_harness.status = status;
        SetMessageInjector(Step);
    }
} s_install;
}  // namespace

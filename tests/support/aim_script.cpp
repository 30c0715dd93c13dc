#include "tests/support/aim_script.h"

#include <cmath>

#include "math/vector3.h"
#include "platform/seams.h"
#include "render/ms3d_model.h"
#include "world/level.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"

Vector3 Eye(const Player& p) { return p.position + Vector3(0, 2.5f, 0); }

Vector3 AimPoint(const Monster& m) { return m.body->GetPosition() + Vector3(0, 0.9f, 0); }

bool InSight(const Vector3& eye, const Vector3& point) {
    const float from[3] = {eye.x, eye.y, eye.z}, to[3] = {point.x, point.y, point.z};
    float hit[3], normal[3];
    return !g_mapModel->IntersectSegment(from, to, hit, normal);
}

Monster* ChooseTarget(const Player& p) {
    Monster* best = nullptr;
    float bestScore = 0;
    for (int i = 0; i <= g_lastMonsterIndex; ++i) {
        Monster& m = g_monsters[i];
        if (m.team == 0 || !(m.health > 0)) continue;
        const Vector3 d = AimPoint(m) - Eye(p);
        const float score = d.Dot(d) + (InSight(Eye(p), AimPoint(m)) ? 0 : 1e6f);
        if (!best || score < bestScore) {
            best = &m;
            bestScore = score;
        }
    }
    return best;
}

double AimAt(const Player& p, const Vector3& target) {
    Vector3 want = target - Eye(p);
    want.Normalize();
    // A positive yaw step turns the heading atan2(z, x) the other way; a positive pitch step raises the view.
    double turn = std::atan2(want.z, want.x) - std::atan2(p.viewDir.z, p.viewDir.x);
    while (turn > M_PI) turn -= 2 * M_PI;
    while (turn < -M_PI) turn += 2 * M_PI;
    const double lift = std::asin(want.y) - std::asin(p.viewDir.y);
    const int dx = int(std::lround(std::fmax(-60.0, std::fmin(60.0, turn * 500))));
    const int dy = int(std::lround(std::fmax(-60.0, std::fmin(60.0, lift * 500))));
    SetVirtualCursor(true, 320 + dx, 240 - dy);
    return std::acos(std::fmax(-1.0, std::fmin(1.0, double(want.Dot(p.viewDir)))));
}

bool OnTarget(const Player& p, const Monster& m) {
    return AimAt(p, AimPoint(m)) < 0.03 && (AimPoint(m) - Eye(p)).Length() < kFiringRange &&
           InSight(Eye(p), AimPoint(m));
}

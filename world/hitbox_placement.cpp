#include "world/hitbox_placement.h"

#include <cmath>

void HitboxMatrix(const Vector3& p, float yawDeg, float m[16]) {
    const double radians = -double(yawDeg) * (M_PI / 180.0);
    const float c = float(std::cos(radians));
    const float s = float(std::sin(radians));
    const float columns[16] = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, p.x, p.y + 0.3f, p.z, 1};
    for (int i = 0; i < 16; ++i) m[i] = columns[i];
}

#pragma once
// Packed triple used by the polygon tests and the matrix transforms (12-byte stride).

struct Vec3 {
    float x, y, z;

    Vec3() : x(0), y(0), z(0) {}
    Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    Vec3 operator-(const Vec3& b) const { return Vec3(x - b.x, y - b.y, z - b.z); }
};
static_assert(sizeof(Vec3) == 12, "Vec3 is packed");

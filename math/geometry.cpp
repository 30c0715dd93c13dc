#include "math/geometry.h"

#include <cmath>

// Products and differences in double: in single precision a thin triangle's normal can
// cancel to zero and come out NaN.
Vec3 GeomCross(Vec3 a, Vec3 b) {
    return Vec3(float(double(a.y) * b.z - double(a.z) * b.y), float(double(a.z) * b.x - double(a.x) * b.z),
                float(double(a.x) * b.y - double(a.y) * b.x));
}

double GeomDot(Vec3 a, Vec3 b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; }

float GeomLength(Vec3 v) { return float(std::sqrt(GeomDot(v, v))); }

Vec3 GeomUnit(Vec3 v) {
    float len = GeomLength(v);
    return Vec3(v.x / len, v.y / len, v.z / len);
}

Vec3 GeomPlaneNormal(const Vec3* polygon) {
    return GeomUnit(GeomCross(polygon[2] - polygon[0], polygon[1] - polygon[0]));
}

double GeomPlaneOffset(Vec3 normal, Vec3 point) { return -GeomDot(normal, point); }

bool GeomSegmentCrossesPlane(const Vec3* polygon, const Vec3* segment, Vec3* normal, float* offset) {
    Vec3 n = GeomPlaneNormal(polygon);
    *normal = n;
    float d = float(GeomPlaneOffset(n, polygon[0]));
    *offset = d;
    float e0 = float(GeomDot(n, segment[0]) + d);
    float e1 = float(GeomDot(n, segment[1]) + d);
    // Written so that a product that is not a number counts as a crossing.
    return !(double(e0) * e1 >= 0);
}

Vec3 GeomSegmentPlanePoint(Vec3 normal, const Vec3* segment, double offset) {
    Vec3 dir = GeomUnit(segment[1] - segment[0]);
    double num = -(GeomDot(normal, segment[0]) + offset);
    double den = GeomDot(normal, dir);
    if (den == 0 || std::isnan(den)) return segment[0];
    double t = num / den;
    return Vec3(float(segment[0].x + dir.x * t), float(segment[0].y + dir.y * t), float(segment[0].z + dir.z * t));
}

double GeomAngleBetween(Vec3 a, Vec3 b) {
    float dot = float(GeomDot(a, b));
    float len = GeomLength(b) * GeomLength(a);
    double angle = std::acos(double(dot / len));
    return std::isnan(angle) ? 0.0 : angle;
}

bool GeomPointInPolygon(Vec3 point, const Vec3* polygon, int vertexCount) {
    double sum = 0;
    for (int i = 0; i < vertexCount; ++i)
        sum += GeomAngleBetween(polygon[i] - point, polygon[(i + 1) % vertexCount] - point);
    return sum >= 0.99 * 6.283185307179586;
}

bool GeomSegmentHitsPolygon(const Vec3* polygon, const Vec3* segment, int vertexCount, Vec3* hit) {
    Vec3 n;
    float d;
    if (!GeomSegmentCrossesPlane(polygon, segment, &n, &d)) return false;
    *hit = GeomSegmentPlanePoint(n, segment, d);
    return GeomPointInPolygon(*hit, polygon, vertexCount);
}

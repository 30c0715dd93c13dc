#pragma once
#include "math/vec3.h"

// Segment against planar convex polygon tests. A polygon is an array of Vec3, a segment two Vec3.
Vec3 GeomCross(Vec3 a, Vec3 b);
double GeomDot(Vec3 a, Vec3 b);
float GeomLength(Vec3 v);
Vec3 GeomUnit(Vec3 v);
Vec3 GeomPlaneNormal(const Vec3* polygon);
double GeomPlaneOffset(Vec3 normal, Vec3 point);
bool GeomSegmentCrossesPlane(const Vec3* polygon, const Vec3* segment, Vec3* normal, float* offset);
Vec3 GeomSegmentPlanePoint(Vec3 normal, const Vec3* segment, double offset);
double GeomAngleBetween(Vec3 a, Vec3 b);
bool GeomPointInPolygon(Vec3 point, const Vec3* polygon, int vertexCount);
bool GeomSegmentHitsPolygon(const Vec3* polygon, const Vec3* segment, int vertexCount, Vec3* hit);

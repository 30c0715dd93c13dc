#include "tools/bake/maps_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
const float kTexelUnits = 8.0f;   // one picture repeat every 8 world units
const float kMaxCell = 32.0f;     // large faces are cut into cells no wider than this
const float kLightLift = 13.0f;   // lights hang 12-20 above the floor under them
const float kLightSpacing = 24.0f;
const float kLightEdge = 5.0f;

int Cells(float length) { return std::max(1, int(std::ceil(length / kMaxCell - 1e-4f))); }

float Cross2(MapPoint o, MapPoint a, MapPoint b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

bool InsideConvex(const std::vector<MapPoint>& poly, float x, float z) {
    int sign = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        float c = Cross2(poly[i], poly[(i + 1) % poly.size()], {x, z});
        int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

// Nearest point of the outline's edges to (x, z).
MapPoint NearestOnOutline(const std::vector<MapPoint>& poly, float x, float z) {
    MapPoint best{poly[0].x, poly[0].z};
    float bestD = 1e30f;
    for (size_t i = 0; i < poly.size(); ++i) {
        MapPoint a = poly[i], b = poly[(i + 1) % poly.size()];
        float ex = b.x - a.x, ez = b.z - a.z;
        float len2 = ex * ex + ez * ez;
        float u = len2 > 0 ? ((x - a.x) * ex + (z - a.z) * ez) / len2 : 0;
        u = std::min(1.0f, std::max(0.0f, u));
        MapPoint p{a.x + u * ex, a.z + u * ez};
        float d = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
        if (d < bestD) {
            bestD = d;
            best = p;
        }
    }
    return best;
}

float DistanceToOutline(const std::vector<MapPoint>& poly, float x, float z) {
    MapPoint p = NearestOnOutline(poly, x, z);
    return std::hypot(p.x - x, p.z - z);
}

std::vector<MapPoint> Rect(float x0, float z0, float x1, float z1) {
    return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
}
}  // namespace

MapBuilder::MapBuilder(float halfSize, float ceilingY) : halfSize_(halfSize), ceilingY_(ceilingY) {}

int MapBuilder::Surface(const std::string& texture) {
    for (size_t i = 0; i < textures_.size(); ++i)
        if (textures_[i] == texture) return int(i);
    Ms3dWriterMaterial m;
    size_t slash = texture.rfind('/');
    size_t dot = texture.rfind('.');
    m.name = texture.substr(slash + 1, dot - slash - 1);
    m.texture = texture;
    int material = mesh.AddMaterial(m);
    textures_.push_back(texture);
    return mesh.AddGroup(m.name, material);
}

// A convex polygon; its corners may come in either order, the face is turned to the outward normal.
void MapBuilder::Polygon(int surface, const std::vector<Ms3dWriterVertex>& corners, float nx, float ny, float nz) {
    float px = 0, py = 0, pz = 0;  // Newell normal of the corners as given
    for (size_t i = 0; i < corners.size(); ++i) {
        const Ms3dWriterVertex &a = corners[i], &b = corners[(i + 1) % corners.size()];
        px += (a.y - b.y) * (a.z + b.z);
        py += (a.z - b.z) * (a.x + b.x);
        pz += (a.x - b.x) * (a.y + b.y);
    }
    std::vector<Ms3dWriterVertex> c = corners;
    if (px * nx + py * ny + pz * nz < 0) std::reverse(c.begin(), c.end());

    std::vector<int> index;
    std::vector<float> s, t;
    float tx = nz, tz = -nx;  // horizontal direction along a wall
    float tl = std::hypot(tx, tz);
    for (const Ms3dWriterVertex& v : c) {
        index.push_back(mesh.AddVertex(v.x, v.y, v.z));
        if (std::fabs(ny) > 0.7f || tl < 1e-6f) {
            s.push_back(v.x / kTexelUnits);
            t.push_back(v.z / kTexelUnits);
        } else {
            s.push_back((v.x * tx + v.z * tz) / tl / kTexelUnits);
            t.push_back(-v.y / kTexelUnits);
        }
    }
    for (size_t i = 1; i + 1 < c.size(); ++i) {
        const Ms3dWriterVertex &a = c[0], &b = c[i], &d = c[i + 1];
        float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        float vx = d.x - a.x, vy = d.y - a.y, vz = d.z - a.z;
        float cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
        if (std::sqrt(cx * cx + cy * cy + cz * cz) < 1e-4f) {
            std::fprintf(stderr, "bake maps: degenerate face near (%g, %g, %g)\n", a.x, a.y, a.z);
            ok_ = false;
            continue;
        }
        float st[3] = {s[0], s[i], s[i + 1]}, tt[3] = {t[0], t[i], t[i + 1]};
        mesh.AddFlatTriangle(surface, index[0], index[i], index[i + 1], st, tt);
    }
}

void MapBuilder::Grid(int surface, float x0, float z0, float x1, float z1, float y, float ny) {
    int nx = Cells(x1 - x0), nz = Cells(z1 - z0);
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < nz; ++k) {
            float ax = x0 + (x1 - x0) * i / nx, bx = x0 + (x1 - x0) * (i + 1) / nx;
            float az = z0 + (z1 - z0) * k / nz, bz = z0 + (z1 - z0) * (k + 1) / nz;
            Polygon(surface, {{ax, y, az}, {bx, y, az}, {bx, y, bz}, {ax, y, bz}}, 0, ny, 0);
        }
}

void MapBuilder::Floor(int surface, float x0, float z0, float x1, float z1, float y) {
    Grid(surface, x0, z0, x1, z1, y, 1);
}

void MapBuilder::Ceiling(int surface, float x0, float z0, float x1, float z1, float y) {
    Grid(surface, x0, z0, x1, z1, y, -1);
}

// The sides of a prism, each cut into strips no wider than a cell.
void MapBuilder::PrismFaces(int surface, const std::vector<MapPoint>& outline, float y0, float y1) {
    float cx = 0, cz = 0;
    for (const MapPoint& p : outline) {
        cx += p.x / outline.size();
        cz += p.z / outline.size();
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        MapPoint a = outline[i], b = outline[(i + 1) % outline.size()];
        float ex = b.x - a.x, ez = b.z - a.z;
        float nx = ez, nz = -ex;
        float mx = (a.x + b.x) / 2 - cx, mz = (a.z + b.z) / 2 - cz;
        if (nx * mx + nz * mz < 0) {
            nx = -nx;
            nz = -nz;
        }
        int n = Cells(std::hypot(ex, ez));
        for (int k = 0; k < n; ++k) {
            float u0 = float(k) / n, u1 = float(k + 1) / n;
            float ax = a.x + ex * u0, az = a.z + ez * u0, bx = a.x + ex * u1, bz = a.z + ez * u1;
            Polygon(surface, {{ax, y0, az}, {bx, y0, bz}, {bx, y1, bz}, {ax, y1, az}}, nx, 0, nz);
        }
    }
}

void MapBuilder::Box(int surface, float x0, float z0, float x1, float z1, float y0, float y1) {
    PrismFaces(surface, Rect(x0, z0, x1, z1), y0, y1);
    if (ceilingY_ <= 0 || y1 < ceilingY_ - 0.01f) Grid(surface, x0, z0, x1, z1, y1, 1);
    if (y0 > 0.01f) Grid(surface, x0, z0, x1, z1, y0, -1);
    solids_.push_back({Rect(x0, z0, x1, z1), y0, y1, false});
}

void MapBuilder::Platform(int surface, float x0, float z0, float x1, float z1, float height) {
    PrismFaces(surface, Rect(x0, z0, x1, z1), 0, height);
    Grid(surface, x0, z0, x1, z1, height, 1);
    solids_.push_back({Rect(x0, z0, x1, z1), 0, height, true});
}

void MapBuilder::Ramp(int surface, float x0, float z0, float x1, float z1, float yLow, float yHigh, MapRise rise) {
    bool alongX = rise == RiseToPlusX || rise == RiseToMinusX;
    float length = alongX ? x1 - x0 : z1 - z0;
    if (std::atan2(yHigh - yLow, length) >= 30.0f * 3.14159265f / 180.0f) {
        std::fprintf(stderr, "bake maps: ramp at (%g, %g) is too steep\n", x0, z0);
        ok_ = false;
    }
    // Local frame: u runs up the slope (0 low, 1 high), v across it.
    auto at = [&](float u, float v, float y) -> Ms3dWriterVertex {
        switch (rise) {
        case RiseToPlusX: return {x0 + u * (x1 - x0), y, z0 + v * (z1 - z0)};
        case RiseToMinusX: return {x1 - u * (x1 - x0), y, z0 + v * (z1 - z0)};
        case RiseToPlusZ: return {x0 + v * (x1 - x0), y, z0 + u * (z1 - z0)};
        default: return {x0 + v * (x1 - x0), y, z1 - u * (z1 - z0)};
        }
    };
    float rx = rise == RiseToPlusX ? 1 : rise == RiseToMinusX ? -1 : 0;
    float rz = rise == RiseToPlusZ ? 1 : rise == RiseToMinusZ ? -1 : 0;
    float ax = alongX ? 0 : 1, az = alongX ? 1 : 0;  // across axis, the way v grows
    float slope = (yHigh - yLow) / length;
    Polygon(surface, {at(0, 0, yLow), at(1, 0, yHigh), at(1, 1, yHigh), at(0, 1, yLow)}, -rx * slope, 1, -rz * slope);
    for (int side = 0; side < 2; ++side) {
        float v = float(side), sign = side ? 1.0f : -1.0f;
        std::vector<Ms3dWriterVertex> c = {at(0, v, 0), at(1, v, 0), at(1, v, yHigh)};
        if (yLow > 0.01f) c.push_back(at(0, v, yLow));
        Polygon(surface, c, ax * sign, 0, az * sign);
    }
    if (yLow > 0.01f) Polygon(surface, {at(0, 0, 0), at(0, 1, 0), at(0, 1, yLow), at(0, 0, yLow)}, -rx, 0, -rz);
    ramps_.push_back({x0, z0, x1, z1, yLow, yHigh, rise});
}

void MapBuilder::Pillar(int surface, float cx, float cz, float radius, float y0, float y1, int sides) {
    std::vector<MapPoint> outline;
    for (int i = 0; i < sides; ++i) {
        float a = (i + 0.5f) * 2 * 3.14159265f / sides;
        outline.push_back({cx + radius * std::cos(a), cz + radius * std::sin(a)});
    }
    PrismFaces(surface, outline, y0, y1);
    std::vector<Ms3dWriterVertex> cap;
    for (const MapPoint& p : outline) cap.push_back({p.x, y1, p.z});
    if (ceilingY_ <= 0 || y1 < ceilingY_ - 0.01f) Polygon(surface, cap, 0, 1, 0);
    solids_.push_back({outline, y0, y1, false});
}

void MapBuilder::Wall(int surface, MapPoint a, MapPoint b, float thickness, float y0, float y1) {
    float ex = b.x - a.x, ez = b.z - a.z, len = std::hypot(ex, ez);
    float nx = -ez / len * thickness / 2, nz = ex / len * thickness / 2;
    std::vector<MapPoint> outline = {{a.x + nx, a.z + nz}, {b.x + nx, b.z + nz}, {b.x - nx, b.z - nz}, {a.x - nx, a.z - nz}};
    PrismFaces(surface, outline, y0, y1);
    std::vector<Ms3dWriterVertex> top;
    for (const MapPoint& p : outline) top.push_back({p.x, y1, p.z});
    if (ceilingY_ <= 0 || y1 < ceilingY_ - 0.01f) Polygon(surface, top, 0, 1, 0);
    solids_.push_back({outline, y0, y1, false});
}

void MapBuilder::Crates(int surface, float x, float z, float size, int count) {
    for (int i = 0; i < count; ++i) {
        float x0 = x + i * size;
        float y0 = FloorAt(x0 + size / 2, z + size / 2);
        Box(surface, x0, z, x0 + size, z + size, y0, y0 + size);
        if (count > 1 && i == count / 2) Box(surface, x0, z, x0 + size, z + size, y0 + size, y0 + 2 * size);
    }
}

void MapBuilder::Perimeter(int surface, float height, float thickness) {
    float w = halfSize_, o = halfSize_ + thickness;
    Box(surface, -o, w, o, o, 0, height);
    Box(surface, -o, -o, o, -w, 0, height);
    Box(surface, w, -w, o, w, 0, height);
    Box(surface, -o, -w, -w, w, 0, height);
}

float MapBuilder::FloorAt(float x, float z) const {
    float y = 0;
    for (const Solid& s : solids_)
        if (s.walkable && InsideConvex(s.outline, x, z)) y = std::max(y, s.y1);
    for (const RampArea& r : ramps_) {
        if (x < r.x0 || x > r.x1 || z < r.z0 || z > r.z1) continue;
        float u = r.rise == RiseToPlusX    ? (x - r.x0) / (r.x1 - r.x0)
                  : r.rise == RiseToMinusX ? (r.x1 - x) / (r.x1 - r.x0)
                  : r.rise == RiseToPlusZ  ? (z - r.z0) / (r.z1 - r.z0)
                                           : (r.z1 - z) / (r.z1 - r.z0);
        y = std::max(y, r.yLow + u * (r.yHigh - r.yLow));
    }
    return y;
}

bool MapBuilder::OnRamp(float x, float z) const {
    for (const RampArea& r : ramps_)
        if (x >= r.x0 && x <= r.x1 && z >= r.z0 && z <= r.z1) return true;
    return false;
}

float MapBuilder::Clearance(float x, float z, float floorY) const {
    float best = 1e30f;
    for (const Solid& s : solids_) {
        bool inside = InsideConvex(s.outline, x, z);
        if (s.walkable && inside && std::fabs(s.y1 - floorY) < 0.01f) {
            best = std::min(best, DistanceToOutline(s.outline, x, z));  // the edge of the raised floor
            continue;
        }
        if (s.y1 <= floorY + 0.5f || s.y0 >= floorY + 3.0f) continue;  // stepped over or passed under
        best = std::min(best, inside ? 0.0f : DistanceToOutline(s.outline, x, z));
    }
    for (const RampArea& r : ramps_) {
        float dx = std::max({r.x0 - x, 0.0f, x - r.x1}), dz = std::max({r.z0 - z, 0.0f, z - r.z1});
        best = std::min(best, std::hypot(dx, dz));
    }
    return best;
}

// Whether a light at (x, y, z) would sit in a solid or less than 12 units above one.
bool MapBuilder::InsideSolid(float x, float y, float z, const Solid** hit) const {
    for (const Solid& s : solids_)
        if (y > s.y0 - 1 && y < s.y1 + kLightLift - 1 && InsideConvex(s.outline, x, z)) {
            *hit = &s;
            return true;
        }
    return false;
}

std::vector<Ms3dWriterVertex> MapBuilder::LightGrid() const {
    std::vector<Ms3dWriterVertex> lights;
    float span = 2 * (halfSize_ - kLightEdge);
    int n = int(std::ceil(span / kLightSpacing));
    auto lightY = [&](float x, float z) { return std::max(16.0f, FloorAt(x, z) + kLightLift); };
    auto free = [&](float x, float z) {
        const Solid* s = nullptr;
        return std::fabs(x) < halfSize_ - 2 && std::fabs(z) < halfSize_ - 2 && !InsideSolid(x, lightY(x, z), z, &s);
    };
    for (int i = 0; i <= n; ++i)
        for (int k = 0; k <= n; ++k) {
            float x = -halfSize_ + kLightEdge + span * i / n;
            float z = -halfSize_ + kLightEdge + span * k / n;
            // A light that falls into a wall or a building moves to the nearest open spot around it.
            bool found = free(x, z);
            for (int r = 1; r <= 12 && !found; ++r)
                for (int a = 0; a < 16 && !found; ++a) {
                    float px = x + 2.0f * r * std::cos(a * 3.14159265f / 8), pz = z + 2.0f * r * std::sin(a * 3.14159265f / 8);
                    if (free(px, pz)) {
                        x = px;
                        z = pz;
                        found = true;
                    }
                }
            if (found) lights.push_back({x, lightY(x, z), z});
        }
    return lights;
}

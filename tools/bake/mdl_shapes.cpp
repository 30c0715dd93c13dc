#include "tools/bake/mdl_shapes.h"

#include <cmath>

float Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Length(const V3& a) { return std::sqrt(Dot(a, a)); }
V3 Normalized(const V3& a) {
    float l = Length(a);
    return l > 0 ? a * (1 / l) : a;
}
V3 Lerp(const V3& a, const V3& b, float t) { return a + (b - a) * t; }

static int Texel(float v) { return int(std::lround(v)); }

int MdlShapeBuilder::AddVertex(const V3& p, int bone) {
    sub_.vertices.push_back({{p.x, p.y, p.z}, bone});
    return int(sub_.vertices.size()) - 1;
}

int MdlShapeBuilder::AddNormal(const V3& n, int bone) {
    V3 u = Normalized(n);
    sub_.normals.push_back({{u.x, u.y, u.z}, bone});
    return int(sub_.normals.size()) - 1;
}

bool MdlShapeBuilder::Clockwise(const MdlWriterCorner& a, const MdlWriterCorner& b, const MdlWriterCorner& c) const {
    auto P = [&](const MdlWriterCorner& k) {
        const float* p = sub_.vertices[k.vertex].p;
        return V3(p[0], p[1], p[2]);
    };
    auto N = [&](const MdlWriterCorner& k) {
        const float* p = sub_.normals[k.normal].p;
        return V3(p[0], p[1], p[2]);
    };
    V3 w = Cross(P(b) - P(a), P(c) - P(a));
    return Dot(w, N(a) + N(b) + N(c)) < 0;
}

void MdlShapeBuilder::Strip(std::vector<MdlWriterCorner> corners) {
    if (!Clockwise(corners[0], corners[1], corners[2]))
        for (size_t i = 0; i + 1 < corners.size(); i += 2) std::swap(corners[i], corners[i + 1]);
    MdlWriterCommand c;
    c.corners = std::move(corners);
    sub_.meshes[mesh_].commands.push_back(std::move(c));
}

void MdlShapeBuilder::Fan(std::vector<MdlWriterCorner> corners) {
    if (!Clockwise(corners[0], corners[1], corners[2]))
        for (size_t i = 1, j = corners.size() - 1; i < j; ++i, --j) std::swap(corners[i], corners[j]);
    MdlWriterCommand c;
    c.fan = true;
    c.corners = std::move(corners);
    sub_.meshes[mesh_].commands.push_back(std::move(c));
}

void MdlShapeBuilder::Tube(const std::vector<Ring>& rings, int sides, float s0, float s1, bool capStart, bool capEnd,
                           const TexRect* capRect) {
    const int n = int(rings.size());
    std::vector<std::vector<int>> verts(n), norms(n);
    auto Point = [&](int k, int j) {
        float a = 2 * float(M_PI) * j / sides;
        return rings[k].centre + rings[k].u * std::cos(a) + rings[k].v * std::sin(a);
    };
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < sides; ++j) {
            V3 p = Point(k, j);
            // Surface normal from the neighbouring points around and along the tube.
            V3 around = Point(k, (j + 1) % sides) - Point(k, (j + sides - 1) % sides);
            V3 along = Point(k < n - 1 ? k + 1 : k, j) - Point(k > 0 ? k - 1 : k, j);
            V3 normal = Cross(around, along);
            V3 radial = p - rings[k].centre;
            if (Dot(normal, radial) < 0) normal = -normal;
            if (Length(normal) < 1e-9f) normal = radial;
            verts[k].push_back(AddVertex(p, rings[k].bone));
            norms[k].push_back(AddNormal(normal, rings[k].bone));
        }
    }
    auto S = [&](int j) { return Texel(s0 + (s1 - s0) * j / sides); };
    for (int k = 0; k + 1 < n; ++k) {
        std::vector<MdlWriterCorner> corners;
        for (int j = 0; j <= sides; ++j) {
            int w = j % sides;
            corners.push_back({verts[k + 1][w], norms[k + 1][w], S(j), Texel(rings[k + 1].t)});
            corners.push_back({verts[k][w], norms[k][w], S(j), Texel(rings[k].t)});
        }
        Strip(corners);
    }
    for (int end = 0; end < 2; ++end) {
        if (!(end == 0 ? capStart : capEnd)) continue;
        int k = end == 0 ? 0 : n - 1;
        V3 axis = Normalized(rings[end == 0 ? 0 : n - 1].centre - rings[end == 0 ? 1 : n - 2].centre);
        int bone = rings[k].bone;
        int cv = AddVertex(rings[k].centre, bone), cn = AddNormal(axis, bone);
        int cs = Texel(capRect ? (capRect->s0 + capRect->s1) / 2 : (s0 + s1) / 2);
        int ct = Texel(capRect ? (capRect->t0 + capRect->t1) / 2 : rings[k].t);
        std::vector<MdlWriterCorner> corners = {{cv, cn, cs, ct}};
        for (int j = 0; j <= sides; ++j) {
            int w = j % sides;
            int nn = AddNormal(Normalized(Normalized(Point(k, w) - rings[k].centre) + axis * 2), bone);
            corners.push_back({verts[k][w], nn, capRect ? cs : S(j), capRect ? ct : Texel(rings[k].t)});
        }
        Fan(corners);
    }
}

std::vector<float> MdlShapeBuilder::Limb(const std::vector<LimbPoint>& path, V3 front, int sides, TexRect rect,
                                         bool capStart, bool capEnd, const TexRect* capRect) {
    const int n = int(path.size());
    std::vector<float> along(n, 0);
    for (int k = 1; k < n; ++k) along[k] = along[k - 1] + Length(path[k].at - path[k - 1].at);
    std::vector<Ring> rings;
    std::vector<float> ts;
    for (int k = 0; k < n; ++k) {
        V3 d = Normalized(path[k < n - 1 ? k + 1 : k].at - path[k > 0 ? k - 1 : k].at);
        V3 f = Normalized(front - d * Dot(front, d));
        V3 side = Normalized(Cross(d, f));
        float t = rect.t0 + (rect.t1 - rect.t0) * (along[n - 1] > 0 ? along[k] / along[n - 1] : 0);
        rings.push_back({path[k].at, f * -path[k].front, side * path[k].side, path[k].bone, t});
        ts.push_back(t);
    }
    Tube(rings, sides, rect.s0, rect.s1, capStart, capEnd, capRect);
    return ts;
}

void MdlShapeBuilder::Prism(V3 origin, V3 a, V3 b, const std::vector<float>& outlineXY, float c0, float c1, int bone,
                            TexRect rect) {
    V3 c = Normalized(Cross(a, b));
    const int n = int(outlineXY.size() / 2);
    std::vector<V3> low, high;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < n; ++i) {
        float x = outlineXY[2 * i], y = outlineXY[2 * i + 1];
        minX = std::fmin(minX, x); maxX = std::fmax(maxX, x);
        minY = std::fmin(minY, y); maxY = std::fmax(maxY, y);
        V3 p = origin + a * x + b * y;
        low.push_back(p + c * c0);
        high.push_back(p + c * c1);
    }
    V3 centre;
    for (const V3& p : low) centre = centre + p * (1.0f / n);
    centre = centre + c * ((c1 - c0) / 2);
    std::vector<int> lowV, highV;
    for (int i = 0; i < n; ++i) {
        lowV.push_back(AddVertex(low[i], bone));
        highV.push_back(AddVertex(high[i], bone));
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        V3 mid = (low[i] + low[j] + high[i] + high[j]) * 0.25f;
        V3 normal = Cross(low[j] - low[i], c);
        if (Dot(normal, mid - centre) < 0) normal = -normal;
        int nn = AddNormal(normal, bone);
        Strip({{lowV[i], nn, Texel(rect.s0), Texel(rect.t0)}, {highV[i], nn, Texel(rect.s0), Texel(rect.t1)},
               {lowV[j], nn, Texel(rect.s1), Texel(rect.t0)}, {highV[j], nn, Texel(rect.s1), Texel(rect.t1)}});
    }
    for (int end = 0; end < 2; ++end) {
        const std::vector<int>& ring = end == 0 ? lowV : highV;
        int nn = AddNormal(end == 0 ? -c : c, bone);
        std::vector<MdlWriterCorner> corners;
        for (int i = 0; i < n; ++i) {
            float x = outlineXY[2 * i], y = outlineXY[2 * i + 1];
            float u = maxX > minX ? (x - minX) / (maxX - minX) : 0, v = maxY > minY ? (y - minY) / (maxY - minY) : 0;
            corners.push_back({ring[i], nn, Texel(rect.s0 + (rect.s1 - rect.s0) * u),
                               Texel(rect.t0 + (rect.t1 - rect.t0) * v)});
        }
        Fan(corners);
    }
}

void MdlShapeBuilder::Box(V3 centre, V3 a, V3 b, V3 c, float ha, float hb, float hc, int bone, TexRect rect) {
    V3 normalC = Normalized(Cross(a, b));
    float sign = Dot(normalC, c) < 0 ? -1.0f : 1.0f;
    Prism(centre, a, b, {-ha, -hb, ha, -hb, ha, hb, -ha, hb}, -hc * sign, hc * sign, bone, rect);
}

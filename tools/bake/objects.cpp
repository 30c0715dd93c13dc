// The shared object models: the hitbox that shots are tested against, and the four prizes.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/bake/bake.h"
#include "tools/bake/ms3d_writer.h"

namespace {

const char* const kHealthTexture = "base/textures/objects/health.bmp";
const char* const kAmmoTexture = "base/textures/objects/ammo.bmp";

// The region of the picture a box face shows: s left to right, t from the top.
struct TexRect {
    float s0, t0, s1, t1;
};

// The face the picture is painted for, and a plain strip of its border for the other faces.
const TexRect kWholePicture = {0, 0, 1, 1};
const TexRect kBorderStrip = {0.02f, 0.02f, 0.06f, 0.06f};

// A quad given counter-clockwise from outside, the picture upright on it.
void AddQuad(Ms3dWriterMesh& mesh, int group, int bl, int br, int tr, int tl, const TexRect& r) {
    const float s1[3] = {r.s0, r.s1, r.s1}, t1[3] = {r.t1, r.t1, r.t0};
    const float s2[3] = {r.s0, r.s1, r.s0}, t2[3] = {r.t1, r.t0, r.t0};
    mesh.AddFlatTriangle(group, bl, br, tr, s1, t1);
    mesh.AddFlatTriangle(group, bl, tr, tl, s2, t2);
}

// An axis-aligned box; the front (+z) and back faces show `face`, the other four `side`.
void AddBox(Ms3dWriterMesh& mesh, int group, float cx, float cy, float cz, float hx, float hy, float hz,
            const TexRect& face, const TexRect& side) {
    int v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = mesh.AddVertex(cx + (i & 1 ? hx : -hx), cy + (i & 2 ? hy : -hy), cz + (i & 4 ? hz : -hz));
    // Corner index bits: 1 = +x, 2 = +y, 4 = +z.
    AddQuad(mesh, group, v[4], v[5], v[7], v[6], face);  // +z
    AddQuad(mesh, group, v[1], v[0], v[2], v[3], face);  // -z
    AddQuad(mesh, group, v[5], v[1], v[3], v[7], side);  // +x
    AddQuad(mesh, group, v[0], v[4], v[6], v[2], side);  // -x
    AddQuad(mesh, group, v[6], v[7], v[3], v[2], side);  // +y
    AddQuad(mesh, group, v[0], v[1], v[5], v[4], side);  // -y
}

// A carrying handle across the top at height `top`: two posts and a grip.
void AddHandle(Ms3dWriterMesh& mesh, int group, float top, float span, float height, float thick) {
    float half = thick * 0.5f;
    AddBox(mesh, group, -span * 0.5f, top + height * 0.5f, 0, half, height * 0.5f, half, kBorderStrip, kBorderStrip);
    AddBox(mesh, group, span * 0.5f, top + height * 0.5f, 0, half, height * 0.5f, half, kBorderStrip, kBorderStrip);
    AddBox(mesh, group, 0, top + height - half, 0, span * 0.5f + half, half, half, kBorderStrip, kBorderStrip);
}

int AddTexturedGroup(Ms3dWriterMesh& mesh, const char* name, const char* texture) {
    Ms3dWriterMaterial material;
    material.name = name;
    material.texture = texture;
    return mesh.AddGroup(name, mesh.AddMaterial(material));
}

// A first-aid case `width` wide with a handle; the picture with the cross on its two large faces.
// The whole model is centred on the origin.
Ms3dWriterMesh HealthKit(float width) {
    Ms3dWriterMesh mesh;
    int group = AddTexturedGroup(mesh, "kit", kHealthTexture);
    float bodyH = width * 0.62f, depth = width * 0.34f;
    float handleH = width * 0.16f, total = bodyH + handleH;
    float bodyCentre = -total * 0.5f + bodyH * 0.5f;
    AddBox(mesh, group, 0, bodyCentre, 0, width * 0.5f, bodyH * 0.5f, depth * 0.5f, kWholePicture, kBorderStrip);
    AddHandle(mesh, group, bodyCentre + bodyH * 0.5f, width * 0.36f, handleH, width * 0.06f);
    return mesh;
}

// A metal ammunition case with a wider lid and a handle.
Ms3dWriterMesh AmmoBox() {
    Ms3dWriterMesh mesh;
    int group = AddTexturedGroup(mesh, "ammo", kAmmoTexture);
    const float width = 1.3f, bodyH = 0.62f, depth = 0.5f, lidH = 0.1f, handleH = 0.18f;
    float total = bodyH + lidH + handleH;
    float bottom = -total * 0.5f;
    AddBox(mesh, group, 0, bottom + bodyH * 0.5f, 0, width * 0.5f, bodyH * 0.5f, depth * 0.5f, kWholePicture,
           kBorderStrip);
    AddBox(mesh, group, 0, bottom + bodyH + lidH * 0.5f, 0, width * 0.5f + 0.02f, lidH * 0.5f, depth * 0.5f + 0.02f,
           kBorderStrip, kBorderStrip);
    AddHandle(mesh, group, bottom + bodyH + lidH, 0.5f, handleH, 0.07f);
    return mesh;
}

// A closed upright capsule with an elliptic cross-section (wider across the shoulders than deep),
// smooth normals, one group and no material.
Ms3dWriterMesh Hitbox() {
    const float rx = 0.9f, rz = 0.6f, capH = 0.9f, yLow = -0.6f, yHigh = 1.8f;
    const int around = 16, capRings = 4;
    const float pi = 3.14159265f;
    Ms3dWriterMesh mesh;
    int group = mesh.AddGroup("hitbox", -1);
    std::vector<float> normals;  // three per vertex
    auto add = [&](float phi, float theta, float yc) {
        float c = std::cos(phi), s = std::sin(phi);
        float x = rx * c * std::cos(theta), y = yc + capH * s, z = rz * c * std::sin(theta);
        float nx = c * std::cos(theta) / rx, ny = s / capH, nz = c * std::sin(theta) / rz;
        float len = std::sqrt(nx * nx + ny * ny + nz * nz);
        normals.insert(normals.end(), {nx / len, ny / len, nz / len});
        return mesh.AddVertex(x, y, z);
    };
    // Rings from the bottom up: the lower cap's rings, the cylinder's two rims, the upper cap's rings.
    std::vector<std::vector<int>> rings;
    for (int r = 1; r <= capRings; ++r) {
        float phi = -pi / 2 + pi / 2 * r / capRings;
        std::vector<int> ring;
        for (int a = 0; a < around; ++a) ring.push_back(add(phi, 2 * pi * a / around, yLow));
        rings.push_back(ring);
    }
    for (int r = 0; r < capRings; ++r) {
        float phi = pi / 2 * r / capRings;
        std::vector<int> ring;
        for (int a = 0; a < around; ++a) ring.push_back(add(phi, 2 * pi * a / around, yHigh));
        rings.push_back(ring);
    }
    int bottomPole = add(-pi / 2, 0, yLow), topPole = add(pi / 2, 0, yHigh);

    // Each triangle wound so that its face normal agrees with the outward corner normals.
    auto tri = [&](int a, int b, int c) {
        const Ms3dWriterVertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
        float ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z, vx = r.x - p.x, vy = r.y - p.y, vz = r.z - p.z;
        float fx = uy * vz - uz * vy, fy = uz * vx - ux * vz, fz = ux * vy - uy * vx;
        float dot = 0;
        for (int k : {a, b, c}) dot += fx * normals[3 * k] + fy * normals[3 * k + 1] + fz * normals[3 * k + 2];
        if (dot < 0) std::swap(b, c);
        Ms3dWriterTriangle t{};
        t.v[0] = a;
        t.v[1] = b;
        t.v[2] = c;
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 3; ++d) t.n[k][d] = normals[3 * t.v[k] + d];
        t.group = group;
        mesh.triangles.push_back(t);
    };
    for (int a = 0; a < around; ++a) {
        int b = (a + 1) % around;
        tri(bottomPole, rings.front()[a], rings.front()[b]);
        tri(topPole, rings.back()[a], rings.back()[b]);
        for (size_t r = 0; r + 1 < rings.size(); ++r) {
            tri(rings[r][a], rings[r][b], rings[r + 1][b]);
            tri(rings[r][a], rings[r + 1][b], rings[r + 1][a]);
        }
    }
    return mesh;
}

bool BakeObjects(const BakeContext& ctx) {
    const std::string base = ctx.gameDir + "/base/";
    bool ok = WriteMs3d(base + "monsters/hitboxes.ms3d", Hitbox());
    ok = WriteMs3d(base + "objects/1.ms3d", HealthKit(1.5f)) && ok;   // +25 health
    ok = WriteMs3d(base + "objects/2.ms3d", HealthKit(1.0f)) && ok;   // +10 health
    ok = WriteMs3d(base + "objects/3.ms3d", HealthKit(1.25f)) && ok;  // +15 health
    ok = WriteMs3d(base + "objects/4.ms3d", AmmoBox()) && ok;
    return ok;
}

}  // namespace

BAKE_WRITER("objects", 40, BakeObjects);

#include "tools/bake/ms3d_writer.h"

#include <cmath>

#include "tools/bake/bake.h"

int Ms3dWriterMesh::AddVertex(float x, float y, float z) {
    vertices.push_back({x, y, z});
    return int(vertices.size()) - 1;
}

int Ms3dWriterMesh::AddGroup(const std::string& name, int material) {
    groups.push_back({name, material});
    return int(groups.size()) - 1;
}

int Ms3dWriterMesh::AddMaterial(const Ms3dWriterMaterial& material) {
    materials.push_back(material);
    return int(materials.size()) - 1;
}

void Ms3dWriterMesh::AddFlatTriangle(int group, int a, int b, int c, const float s[3], const float t[3]) {
    const Ms3dWriterVertex &p0 = vertices[a], &p1 = vertices[b], &p2 = vertices[c];
    float ux = p1.x - p0.x, uy = p1.y - p0.y, uz = p1.z - p0.z;
    float vx = p2.x - p0.x, vy = p2.y - p0.y, vz = p2.z - p0.z;
    float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len > 0) {
        nx /= len;
        ny /= len;
        nz /= len;
    }
    Ms3dWriterTriangle tri{};
    tri.v[0] = a;
    tri.v[1] = b;
    tri.v[2] = c;
    for (int i = 0; i < 3; ++i) {
        tri.n[i][0] = nx;
        tri.n[i][1] = ny;
        tri.n[i][2] = nz;
        tri.s[i] = s[i];
        tri.t[i] = t[i];
    }
    tri.group = group;
    triangles.push_back(tri);
}

bool BuildMs3d(const Ms3dWriterMesh& mesh, std::vector<unsigned char>& out) {
    if (mesh.vertices.size() > 65535 || mesh.triangles.size() > 65535 || mesh.groups.size() > 255 ||
        mesh.materials.size() > 127)
        return false;
    for (const Ms3dWriterGroup& g : mesh.groups)
        if (g.material < -1 || g.material >= int(mesh.materials.size())) return false;
    std::vector<int> refcount(mesh.vertices.size(), 0);
    std::vector<std::vector<int>> groupTriangles(mesh.groups.size());
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        const Ms3dWriterTriangle& t = mesh.triangles[i];
        if (t.group < 0 || size_t(t.group) >= mesh.groups.size()) return false;
        for (int k = 0; k < 3; ++k) {
            if (t.v[k] < 0 || size_t(t.v[k]) >= mesh.vertices.size()) return false;
            ++refcount[t.v[k]];
        }
        groupTriangles[t.group].push_back(int(i));
    }

    ByteWriter w;
    w.Raw("MS3D000000", 10);
    w.I32(4);
    w.U16(uint32_t(mesh.vertices.size()));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        w.U8(0);
        w.F32(mesh.vertices[i].x);
        w.F32(mesh.vertices[i].y);
        w.F32(mesh.vertices[i].z);
        w.I8(-1);
        w.U8(uint32_t(refcount[i] > 255 ? 255 : refcount[i]));
    }
    w.U16(uint32_t(mesh.triangles.size()));
    for (const Ms3dWriterTriangle& t : mesh.triangles) {
        w.U16(0);
        for (int k = 0; k < 3; ++k) w.U16(uint32_t(t.v[k]));
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c) w.F32(t.n[k][c]);
        for (int k = 0; k < 3; ++k) w.F32(t.s[k]);
        for (int k = 0; k < 3; ++k) w.F32(t.t[k]);
        w.U8(1);
        w.U8(uint32_t(t.group));
    }
    w.U16(uint32_t(mesh.groups.size()));
    for (size_t g = 0; g < mesh.groups.size(); ++g) {
        w.U8(0);
        w.FixedString(mesh.groups[g].name, 32);
        w.U16(uint32_t(groupTriangles[g].size()));
        for (int t : groupTriangles[g]) w.U16(uint32_t(t));
        w.I8(mesh.groups[g].material);
    }
    w.U16(uint32_t(mesh.materials.size()));
    for (const Ms3dWriterMaterial& m : mesh.materials) {
        w.FixedString(m.name, 32);
        for (const float* c : {m.ambient, m.diffuse, m.specular, m.emissive})
            for (int k = 0; k < 4; ++k) w.F32(c[k]);
        w.F32(m.shininess);
        w.F32(m.transparency);
        w.I8(0);
        w.FixedString(m.texture, 128);
        w.FixedString("", 128);
    }
    w.F32(24.0f);  // animation fps
    w.F32(0.0f);   // current time
    w.I32(1);      // total frames
    w.U16(0);      // joints
    out = w.bytes;
    return true;
}

bool WriteMs3d(const std::string& path, const Ms3dWriterMesh& mesh) {
    std::vector<unsigned char> bytes;
    return BuildMs3d(mesh, bytes) && WriteFileBytes(path, bytes);
}

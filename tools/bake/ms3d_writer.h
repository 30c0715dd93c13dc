#pragma once
// Writes MilkShape 3D model files (version 4, no joints) for the sample content.
#include <string>
#include <vector>

struct Ms3dWriterVertex {
    float x, y, z;
};

struct Ms3dWriterTriangle {
    int v[3];           // vertex indices, counter-clockwise seen from the open side
    float n[3][3];      // unit normal at each corner
    float s[3], t[3];   // texture coordinates, t measured from the top of the picture
    int group;          // index into groups
};

struct Ms3dWriterGroup {
    std::string name;
    int material;  // index into materials, or -1
};

struct Ms3dWriterMaterial {
    std::string name;
    float ambient[4] = {0.25f, 0.25f, 0.25f, 1};
    float diffuse[4] = {1, 1, 1, 1};
    float specular[4] = {0, 0, 0, 1};
    float emissive[4] = {0, 0, 0, 1};
    float shininess = 0;
    float transparency = 1;
    std::string texture;  // relative to the game folder, forward slashes
};

struct Ms3dWriterMesh {
    std::vector<Ms3dWriterVertex> vertices;
    std::vector<Ms3dWriterTriangle> triangles;
    std::vector<Ms3dWriterGroup> groups;
    std::vector<Ms3dWriterMaterial> materials;

    int AddVertex(float x, float y, float z);
    int AddGroup(const std::string& name, int material);
    int AddMaterial(const Ms3dWriterMaterial& material);
    // A flat triangle: the normal is computed from the corners (counter-clockwise = front).
    void AddFlatTriangle(int group, int a, int b, int c, const float s[3], const float t[3]);
};

// Serialises the mesh; false when a count does not fit the format.
bool BuildMs3d(const Ms3dWriterMesh& mesh, std::vector<unsigned char>& out);
bool WriteMs3d(const std::string& path, const Ms3dWriterMesh& mesh);

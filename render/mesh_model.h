#pragma once
// Static triangle models: the map, the light placement, the hitboxes and the prize objects.
// The game world and the lights read the arrays directly.
#include <cstdint>

enum { kMeshFaceCapacity = 5000 };

struct MeshVertex {
    float position[3];
};

struct MeshTriangle {
    float normals[3][3];  // one per corner
    float s[3];
    float t[3];  // from the bottom of the picture: 1 - the file's value
    int32_t vertexIndices[3];
};

struct MeshGroup {
    int32_t materialIndex;  // -1 (any negative): no material
    int32_t triangleCount;
    int32_t* triangleIndices;
};

struct MeshMaterial {
    uint32_t glTexture;  // 0 = none
    char* textureFile;   // path relative to the working folder, possibly empty
};

struct MeshFace {
    float cornerPositions[3][3];
};

class MeshModel {
public:
    MeshFace faces[kMeshFaceCapacity];  // filled by BuildFaceList; not cleared by the constructor
    int32_t faceCount;                  // entries of faces that BuildFaceList filled
    int32_t groupCount;
    MeshGroup* groups;
    int32_t materialCount;
    MeshMaterial* materials;
    int32_t triangleCount;
    MeshTriangle* triangles;
    int32_t vertexCount;
    MeshVertex* vertices;

    MeshModel();
    virtual ~MeshModel();
    virtual bool Load(const char* path) = 0;

    MeshModel(const MeshModel&) = delete;
    MeshModel& operator=(const MeshModel&) = delete;

    // Gives every material its GL texture: a path containing ".tga" is read as TGA, any other
    // non-empty path as BMP; an empty path or a file that does not load gives 0.
    void LoadMaterialTextures();
    // One corner triple per group triangle, in group order; at most kMeshFaceCapacity.
    void BuildFaceList();
    // Draws every group with the same fixed material, in the fixed pipeline and in the light program when
    // that is in use; leaves face culling off and texturing as it was.
    void DrawLit();

    // On the light model (render/mesh_model_lights.cpp): one white downward light at the centre of each
    // face built by BuildFaceList, at most kDynamicLightCapacity, into g_dynamicLights.
    void BuildLightList();
    // A halo at each of the nearest lights of the global list, in the order of the last selection.
    void DrawLightHalos();

    // Built by the game world (world/collision_builders.cpp): every group triangle into the collision
    // model the name gives, which must exist; the model is closed afterwards.
    void BuildMapCollision();
    void BuildMonsterHitbox1();
    void BuildMonsterHitbox2();
    void BuildPlayerHitbox();
    // The nearest crossing of the segment with a group triangle, less than about 316 units from the start
    // (world/mesh_model_segment.cpp); the outputs are written only on a hit.
    bool IntersectSegment(const float start[3], const float end[3], float hitPoint[3], float hitNormal[3]);

protected:
    // Frees the arrays, names and textures; the model is empty afterwards.
    void Clear();
};

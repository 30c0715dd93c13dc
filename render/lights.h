#pragma once
// The dynamic lights: one per triangle of the level's light model, four picked each frame for the
// camera plus a fixed fill light, moved into the object space of whatever is lit next and sent to the
// light program.
#include <cstdint>

struct DynamicLight {
    float position[3];       // world space
    float color[3];
    float direction[3];
    int32_t focus;           // how narrow the beam is
    float cameraDistanceSq;  // horizontal (x, z), refreshed by each selection
    float headingDelta;      // radians between the view and the way to the light, refreshed likewise
};

enum {
    kDynamicLightCapacity = 200,
    kLightSlotCount = 5,  // four spots and the fill light
    kSpotSlotCount = 4,
    kHaloLimit = 30,      // halos only at the nearest lights
};

// The current map's lights, kept in the order of the last selection (nearest first). Filled by the
// level load (MeshModel::BuildLightList on the light model).
extern DynamicLight g_dynamicLights[kDynamicLightCapacity];
extern int32_t g_dynamicLightCount;

// The five slots in world space; a slot that no light filled keeps the colour, direction and focus of
// the last light it held.
extern float g_lightSlotPositions[kLightSlotCount][3];
extern float g_lightSlotColors[kLightSlotCount][3];
extern float g_lightSlotDirections[kSpotSlotCount][3];
extern int32_t g_lightSlotFocus[kSpotSlotCount];

// The slots and the camera in the object space of the next drawing.
struct TransformedLights {
    float positions[kLightSlotCount][3];
    float directions[kSpotSlotCount][3];
    float eye[3];
};
extern TransformedLights g_transformedLights;

// Column-major. The caller stores the model matrix of what it draws next (without the camera) here;
// TransformLightsToObjectSpace replaces it by its inverse.
extern float g_inverseModelview[16];

// Sorts the list by horizontal distance to the camera, fills the four spot slots with the nearest lights
// that are in front of the viewer or close by, parks the rest far below the map, fixes the fill light and
// sends colours, focus and the texture unit to the light program, which must be in use.
void SelectNearestLights();
// Inverts m into g_inverseModelview (m may be g_inverseModelview itself).
void InvertMatrixToGlobal(const float m[16]);
// Inverts g_inverseModelview in place and moves the slots and the camera through it.
void TransformLightsToObjectSpace();
// Sends the moved positions, directions and eye to the light program in use.
void UploadLightUniforms();
// The fixed material of everything the light program draws: set while the light program is in use;
// with another program or none in use it sets nothing.
void UploadMaterialUniforms();
// One camera-facing quad of half-size 5 x size (at least 1) around the centre, with the texture and
// colour in force; nothing when the viewer stands at the centre.
void DrawHaloBillboard(float viewerX, float viewerY, float viewerZ, float centreX, float centreY, float centreZ,
                       float size);

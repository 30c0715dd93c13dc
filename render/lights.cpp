// The light list and the light slots, and the selection of the lights that matter for the camera.
#include "render/lights.h"
#include "render/lights_internal.h"

#include <cmath>
#include <cstring>

#include "math/heading.h"
#include "render/shader_programs.h"
#include "state/camera_state.h"

DynamicLight g_dynamicLights[kDynamicLightCapacity];
int32_t g_dynamicLightCount = 0;

float g_lightSlotPositions[kLightSlotCount][3];
float g_lightSlotColors[kLightSlotCount][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
float g_lightSlotDirections[kSpotSlotCount][3] = {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}};
int32_t g_lightSlotFocus[kSpotSlotCount] = {5, 5, 5, 5};

TransformedLights g_transformedLights;
float g_inverseModelview[16];

namespace {
// A light behind the viewer by more than this (radians) is used only when it is near.
const float kBehindAngle = 1.7f;
const float kNearDistanceSq = 1600.0f;

void SetVector(float out[3], float x, float y, float z) {
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

void MeasureLights() {
    Vector3 view(g_cameraDir.x, 0, g_cameraDir.z);
    view.Normalize();
    for (int32_t i = 0; i < g_dynamicLightCount; ++i) {
        DynamicLight& light = g_dynamicLights[i];
        const float dx = light.position[0] - g_cameraPos.x, dz = light.position[2] - g_cameraPos.z;
        light.cameraDistanceSq = dx * dx + dz * dz;
        Vector3 toLight(dx, 0, dz);
        toLight.Normalize();
        light.headingDelta = float(std::fabs(HeadingDeltaWrapped(view, toLight)));
    }
}

// Whole records are exchanged, and equal distances never, so the order of equals is the exchange sort's.
void SortByDistance() {
    for (int32_t i = 0; i + 1 < g_dynamicLightCount; ++i)
        for (int32_t j = i + 1; j < g_dynamicLightCount; ++j)
            if (g_dynamicLights[i].cameraDistanceSq > g_dynamicLights[j].cameraDistanceSq) {
                DynamicLight swap = g_dynamicLights[i];
                g_dynamicLights[i] = g_dynamicLights[j];
                g_dynamicLights[j] = swap;
            }
}

void FillSpotSlots() {
    int32_t slot = 0;
    for (int32_t i = 0; i < g_dynamicLightCount && slot < kSpotSlotCount; ++i) {
        const DynamicLight& light = g_dynamicLights[i];
        if (light.headingDelta > kBehindAngle && light.cameraDistanceSq > kNearDistanceSq) continue;
        std::memcpy(g_lightSlotPositions[slot], light.position, sizeof light.position);
        std::memcpy(g_lightSlotColors[slot], light.color, sizeof light.color);
        std::memcpy(g_lightSlotDirections[slot], light.direction, sizeof light.direction);
        g_lightSlotFocus[slot] = light.focus;
        ++slot;
    }
    for (; slot < kSpotSlotCount; ++slot) SetVector(g_lightSlotPositions[slot], 0, -10000, 0);
    SetVector(g_lightSlotPositions[4], 600, 600, 0);
    SetVector(g_lightSlotColors[4], 0.35f, 0.35f, 0.4f);
}

void UploadColorsAndFocus() {
    g_glUniform1iARB(g_lightUniforms[LightUniform::Decal], 0);
    for (int k = 0; k < kLightSlotCount; ++k) {
        const float* c = g_lightSlotColors[k];
        g_glUniform4fARB(g_lightUniforms[kLightSlotUniforms[k].color], c[0], c[1], c[2], 1);
    }
    for (int k = 0; k < kSpotSlotCount; ++k)
        g_glUniform1iARB(g_lightUniforms[kLightSlotUniforms[k].focus], g_lightSlotFocus[k]);
}
}  // namespace

void SelectNearestLights() {
    MeasureLights();
    SortByDistance();
    FillSpotSlots();
    UploadColorsAndFocus();
}

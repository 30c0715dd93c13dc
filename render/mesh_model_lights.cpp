// The light model's part: its faces become the level's lights, which are drawn as halos.
#include <GL/gl.h>

#include <algorithm>

#include "render/lights.h"
#include "render/mesh_model.h"
#include "render/textures.h"
#include "state/camera_state.h"

void MeshModel::BuildLightList() {
    // Only faces that BuildFaceList filled: the rest of the list holds whatever was there before.
    const int32_t count = std::min({triangleCount, faceCount, int32_t(kDynamicLightCapacity)});
    g_dynamicLightCount = 0;
    for (int32_t f = 0; f < count; ++f) {
        DynamicLight& light = g_dynamicLights[g_dynamicLightCount++];
        const MeshFace& face = faces[f];
        for (int c = 0; c < 3; ++c) {
            const double sum =
                double(face.cornerPositions[0][c]) + face.cornerPositions[1][c] + face.cornerPositions[2][c];
            light.position[c] = float(sum * 0.33333f);
            light.color[c] = 1;
        }
        light.direction[0] = 0;
        light.direction[1] = -1;
        light.direction[2] = 0;
        light.focus = 5;
        light.cameraDistanceSq = 0;
        light.headingDelta = 0;
    }
}

void MeshModel::DrawLightHalos() {
    glColor4f(1, 1, 1, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glBindTexture(GL_TEXTURE_2D, g_bmpTextures[BmpSlot::LightHalo]);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    const int32_t count = std::min(g_dynamicLightCount, int32_t(kHaloLimit));
    for (int32_t i = 0; i < count; ++i) {
        const DynamicLight& light = g_dynamicLights[i];
        glColor4f(light.color[0], light.color[1], light.color[2], 0.6f);
        DrawHaloBillboard(g_cameraPos.x, g_cameraPos.y, g_cameraPos.z, light.position[0], light.position[1],
                          light.position[2], 5.0f);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glColor4f(1, 1, 1, 1);
}

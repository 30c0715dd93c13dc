// Sending the moved lights and the fixed material to the light program.
#include "render/lights.h"
#include "render/lights_internal.h"

void UploadLightUniforms() {
    const TransformedLights& t = g_transformedLights;
    for (int k = 0; k < kLightSlotCount; ++k) {
        const float* p = t.positions[k];
        g_glUniform4fARB(g_lightUniforms[kLightSlotUniforms[k].position], p[0], p[1], p[2], 1);
    }
    for (int k = 0; k < kSpotSlotCount; ++k) {
        const float* d = t.directions[k];
        g_glUniform3fARB(g_lightUniforms[kLightSlotUniforms[k].direction], d[0], d[1], d[2]);
    }
    g_glUniform3fARB(g_lightUniforms[LightUniform::CameraOri], t.eye[0], t.eye[1], t.eye[2]);
}

void UploadMaterialUniforms() {
    // The prizes are drawn by the same model code after the program is switched off.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    if (g_lightProgram == 0 || GLhandleARB(current) != g_lightProgram) return;
    g_glUniform4fARB(g_lightUniforms[LightUniform::MatAmbient], 0.25f, 0.25f, 0.25f, 1);
    g_glUniform4fARB(g_lightUniforms[LightUniform::MatDiffuse], 1, 1, 1, 1);
    g_glUniform4fARB(g_lightUniforms[LightUniform::MatSpecular], 0, 0, 0, 1);
    g_glUniform4fARB(g_lightUniforms[LightUniform::Emissive], 0, 0, 0, 1);
    g_glUniform1fARB(g_lightUniforms[LightUniform::Shininess], 0);
}

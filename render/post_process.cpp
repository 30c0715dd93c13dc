// The scene copy and the tone and blur passes of the bloom.
#include "render/post_process.h"

#include <GL/gl.h>

#include "render/renderer.h"
#include "render/shader_programs.h"
#include "state/settings_state.h"
#include "state/tone_state.h"

namespace {
const int kBloomSize = 256;
// One step of the blur in texture units: about a texel of the 256 x 256 targets.
const float kBlurStep = 0.0039f;

// The window size of each resolution index; false for an index the game does not know.
bool WindowSize(int32_t index, int& width, int& height) {
    static const int kSizes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
    if (index < 0 || index > 2) return false;
    width = kSizes[index][0];
    height = kSizes[index][1];
    return true;
}

// The tone pass reads last frame's luminance on the second texture unit, when there is one to select;
// without it the shader reads black there.
void BindLuminanceOnSecondUnit() {
    if (!g_glActiveTextureARB) return;
    g_glActiveTextureARB(GL_TEXTURE1_ARB);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, g_luminanceTexture);
    g_glActiveTextureARB(GL_TEXTURE0_ARB);
}

void ReleaseSecondUnit() {
    if (!g_glActiveTextureARB) return;
    g_glActiveTextureARB(GL_TEXTURE1_ARB);
    glDisable(GL_TEXTURE_2D);
    g_glActiveTextureARB(GL_TEXTURE0_ARB);
}
}  // namespace

void CopyFrameToSceneTexture() {
    int width, height;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, g_sceneTexture);
    if (WindowSize(g_resolutionIndex, width, height))
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, width, height, 0);
}

void RunPostProcessPass(int32_t kind, uint32_t pass) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    int width, height;
    if (WindowSize(g_resolutionIndex, width, height)) glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glColor4f(1, 1, 1, 1);

    if (kind == PostPassKind::Blur) {
        g_glUseProgramObjectARB(g_blurProgram);
        g_glUniform1iARB(g_blurUniforms[BlurUniform::Decal], 0);
        const bool upwards = pass == 1 || pass == 3;
        g_glUniform4fARB(g_blurUniforms[BlurUniform::TexOffset], kBlurStep, kBlurStep, upwards ? 0.0f : 1.0f,
                         upwards ? 1.0f : 0.0f);
    } else if (kind == PostPassKind::Hdr) {
        g_glUseProgramObjectARB(g_hdrProgram);
        g_glUniform1iARB(g_hdrUniforms[HdrUniform::Decal], 0);
        g_glUniform1iARB(g_hdrUniforms[HdrUniform::Decal2], 1);
        g_glUniform1fARB(g_hdrUniforms[HdrUniform::Exposure], g_hdrIntensity);
        g_glUniform1fARB(g_hdrUniforms[HdrUniform::Gamma], g_hdrGamma);
        BindLuminanceOnSecondUnit();
    }
    glBindTexture(GL_TEXTURE_2D, pass == 0 ? g_sceneTexture : g_bloomTexture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(0, 0, 0);
    glTexCoord2f(1, 0);
    glVertex3f(kBloomSize, 0, 0);
    glTexCoord2f(1, 1);
    glVertex3f(kBloomSize, kBloomSize, 0);
    glTexCoord2f(0, 1);
    glVertex3f(0, kBloomSize, 0);
    glEnd();
    g_glUseProgramObjectARB(0);

    glBindTexture(GL_TEXTURE_2D, g_bloomTexture);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, kBloomSize, kBloomSize, 0);
    if (kind == PostPassKind::Blur && pass == 2) {
        glBindTexture(GL_TEXTURE_2D, g_luminanceTexture);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 0, 0, kBloomSize, kBloomSize, 0);
    }
    if (kind == PostPassKind::Hdr) ReleaseSecondUnit();

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

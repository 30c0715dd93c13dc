// The render targets, the scene copy and the tone and blur passes of the bloom.
//
// Each pass draws a 256 x 256 quad whose result g_bloomTexture then holds. Where the GL has framebuffer
// objects the pass draws straight into a spare 256 x 256 target that then trades names with
// g_bloomTexture: on a software rasteriser this spares the copy and the full-window clear of every pass
// (each pass waits for the drawing before it either way). Without them the pass draws into the window's
// lower left corner, after clearing the window, and copies that corner into the target. Both give the
// same pixels; which one runs is chosen once per context, when the targets are made.
#include "render/post_process.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/win32.h"
#include "render/renderer.h"
#include "render/shader_programs.h"
#include "state/settings_state.h"
#include "state/tone_state.h"

GLuint g_sceneTexture = 0;
GLuint g_bloomTexture = 0;
GLuint g_luminanceTexture = 0;

namespace {
const int kBloomSize = 256;
// One step of the blur in texture units: about a texel of the 256 x 256 targets.
const float kBlurStep = 0.0039f;

PFNGLGENFRAMEBUFFERSPROC s_glGenFramebuffers = nullptr;
PFNGLBINDFRAMEBUFFERPROC s_glBindFramebuffer = nullptr;
PFNGLFRAMEBUFFERTEXTURE2DPROC s_glFramebufferTexture2D = nullptr;
PFNGLCHECKFRAMEBUFFERSTATUSPROC s_glCheckFramebufferStatus = nullptr;

// Where the passes draw, chosen by CreateRenderTargets.
enum class PassTarget { WindowCorner, SpareTexture };
PassTarget s_passTarget = PassTarget::WindowCorner;
GLuint s_passFramebuffer = 0;
GLuint s_spareBloomTexture = 0;  // what the next pass draws into

// A linear, clamped target of that size and format, black or without pixels.
GLuint CreateRenderTarget(int width, int height, GLenum format, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return name;
}

template <typename Entry>
bool Fetch(Entry& entry, const char* name) {
    entry = reinterpret_cast<Entry>(wglGetProcAddress(name));
    return entry != nullptr;
}

bool FetchFramebufferEntryPoints() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_framebuffer_object") &&
           Fetch(s_glGenFramebuffers, "glGenFramebuffers") && Fetch(s_glBindFramebuffer, "glBindFramebuffer") &&
           Fetch(s_glFramebufferTexture2D, "glFramebufferTexture2D") &&
           Fetch(s_glCheckFramebufferStatus, "glCheckFramebufferStatus");
}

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
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    g_glActiveTextureARB(GL_TEXTURE0_ARB);
}

void UseProgramOfPass(int32_t kind, uint32_t pass) {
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
}

// The framebuffers bound before (the window's, or a picture target of a test), put back afterwards.
struct BoundFramebuffers {
    GLint draw = 0, read = 0;
    BoundFramebuffers() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    }
    void Restore() const {
        s_glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(draw));
        s_glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
    }
};

// The pass's quad over the lower left 256 x 256 pixels of what is bound for drawing, in a projection of
// width x height pixels (none when they are 0).
void DrawPassQuad(int32_t kind, uint32_t pass, int width, int height) {
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    if (width > 0 && height > 0) glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glColor4f(1, 1, 1, 1);

    UseProgramOfPass(kind, pass);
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

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void RunPassIntoSpareTexture(int32_t kind, uint32_t pass) {
    // The window keeps its picture for the head-up display to cover, but not its depths, which would
    // hide the display's quads.
    glClear(GL_DEPTH_BUFFER_BIT);
    const BoundFramebuffers bound;
    s_glBindFramebuffer(GL_FRAMEBUFFER, s_passFramebuffer);
    s_glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s_spareBloomTexture, 0);
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(0, 0, kBloomSize, kBloomSize);
    // Target pixels are window pixels: the same quad covers the same pixels as in the window's corner.
    int width, height;
    const int extent = WindowSize(g_resolutionIndex, width, height) ? kBloomSize : 0;
    DrawPassQuad(kind, pass, extent, extent);
    std::swap(g_bloomTexture, s_spareBloomTexture);
    if (kind == PostPassKind::Blur && pass == 2) {
        glBindTexture(GL_TEXTURE_2D, g_luminanceTexture);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kBloomSize, kBloomSize);
    }
    glBindTexture(GL_TEXTURE_2D, g_bloomTexture);
    glPopAttrib();
    bound.Restore();
}

void RunPassInWindowCorner(int32_t kind, uint32_t pass) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    int width = 0, height = 0;  // an unknown resolution index leaves no projection
    WindowSize(g_resolutionIndex, width, height);
    DrawPassQuad(kind, pass, width, height);
    glBindTexture(GL_TEXTURE_2D, g_bloomTexture);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, kBloomSize, kBloomSize, 0);
    if (kind == PostPassKind::Blur && pass == 2) {
        glBindTexture(GL_TEXTURE_2D, g_luminanceTexture);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 0, 0, kBloomSize, kBloomSize, 0);
    }
}
}  // namespace

void CreateRenderTargets() {
    g_sceneTexture = CreateRenderTarget(g_screenWidth, g_screenHeight, GL_RGBA, nullptr);
    g_bloomTexture = CreateRenderTarget(kBloomSize, kBloomSize, GL_RGBA, nullptr);
    // The first tone pass reads the luminance of a frame that never was: black.
    const std::vector<uint8_t> black(kBloomSize * kBloomSize, 0);
    g_luminanceTexture = CreateRenderTarget(kBloomSize, kBloomSize, GL_LUMINANCE, black.data());

    s_passTarget = PassTarget::WindowCorner;
    if (!FetchFramebufferEntryPoints()) return;
    s_spareBloomTexture = CreateRenderTarget(kBloomSize, kBloomSize, GL_RGBA, nullptr);
    const BoundFramebuffers bound;
    s_glGenFramebuffers(1, &s_passFramebuffer);
    s_glBindFramebuffer(GL_FRAMEBUFFER, s_passFramebuffer);
    s_glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s_spareBloomTexture, 0);
    if (s_glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        s_passTarget = PassTarget::SpareTexture;
    bound.Restore();
}

void CopyFrameToSceneTexture() {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, g_sceneTexture);
    int width, height;
    if (!WindowSize(g_resolutionIndex, width, height)) return;
    GLint storedWidth = 0, storedHeight = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &storedWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &storedHeight);
    if (storedWidth == width && storedHeight == height)
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    else
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, width, height, 0);
}

void RunPostProcessPass(int32_t kind, uint32_t pass) {
    if (s_passTarget == PassTarget::SpareTexture)
        RunPassIntoSpareTexture(kind, pass);
    else
        RunPassInWindowCorner(kind, pass);
    if (kind == PostPassKind::Hdr) ReleaseSecondUnit();
}

// Renderer initialisation at every window creation, the viewport, and the multitexture check.
#include <GL/glu.h>

#include <cstring>
#include <ctime>
#include <string>

#include "platform/random.h"
#include "platform/win32.h"
#include "render/effects.h"
#include "render/fonts.h"
#include "render/post_process.h"
#include "render/renderer.h"
#include "render/shader_programs.h"
#include "render/textures.h"
#include "state/campaign_state.h"
#include "state/frame_clock.h"
#include "state/screen_state.h"
#include "state/settings_state.h"

uint32_t g_networkId = 1;

PFNGLMULTITEXCOORD1FARBPROC g_glMultiTexCoord1fARB = nullptr;
PFNGLMULTITEXCOORD2FARBPROC g_glMultiTexCoord2fARB = nullptr;
PFNGLMULTITEXCOORD3FARBPROC g_glMultiTexCoord3fARB = nullptr;
PFNGLMULTITEXCOORD4FARBPROC g_glMultiTexCoord4fARB = nullptr;
PFNGLACTIVETEXTUREARBPROC g_glActiveTextureARB = nullptr;
PFNGLCLIENTACTIVETEXTUREARBPROC g_glClientActiveTextureARB = nullptr;

bool ExtensionListHas(const char* list, const char* name) {
    if (!list || !name) return false;
    const size_t length = std::strlen(name);
    size_t matched = 0;
    for (const char* p = list;; ++p) {
        if (*p == '\n' || *p == '\0') {
            matched = 0;
            if (*p == '\0') return false;
            continue;
        }
        if (matched < length && *p == name[matched]) ++matched;
        const bool lastOfLine = p[1] == '\n' || p[1] == '\0';
        if (matched == length && lastOfLine) return true;
    }
}

bool InitMultitextureExtension() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    std::string lines = extensions ? extensions : "";
    for (char& c : lines)
        if (c == ' ') c = '\n';
    if (!ExtensionListHas(lines.c_str(), "GL_ARB_multitexture") ||
        !ExtensionListHas(lines.c_str(), "GL_EXT_texture_env_combine"))
        return false;
    g_glMultiTexCoord1fARB = reinterpret_cast<PFNGLMULTITEXCOORD1FARBPROC>(wglGetProcAddress("glMultiTexCoord1fARB"));
    g_glMultiTexCoord2fARB = reinterpret_cast<PFNGLMULTITEXCOORD2FARBPROC>(wglGetProcAddress("glMultiTexCoord2fARB"));
    g_glMultiTexCoord3fARB = reinterpret_cast<PFNGLMULTITEXCOORD3FARBPROC>(wglGetProcAddress("glMultiTexCoord3fARB"));
    g_glMultiTexCoord4fARB = reinterpret_cast<PFNGLMULTITEXCOORD4FARBPROC>(wglGetProcAddress("glMultiTexCoord4fARB"));
    g_glActiveTextureARB = reinterpret_cast<PFNGLACTIVETEXTUREARBPROC>(wglGetProcAddress("glActiveTextureARB"));
    g_glClientActiveTextureARB =
        reinterpret_cast<PFNGLCLIENTACTIVETEXTUREARBPROC>(wglGetProcAddress("glClientActiveTextureARB"));
    return true;
}

void ResizeViewport(int32_t width, int32_t height) {
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(70.0, double(width) / double(height), 0.1, 8000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

static void SetFixedState() {
    glColor4f(1, 1, 1, 0.5f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    static const float kAmbient[4] = {0.25f, 0.25f, 0.25f, 1};
    static const float kDiffuse[4] = {1, 1, 1, 1};
    static const float kSpecular[4] = {0, 0, 0, 1};
    static const float kPosition[4] = {1000, 1000, 0, 1};
    glLightfv(GL_LIGHT1, GL_AMBIENT, kAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, kDiffuse);
    glLightfv(GL_LIGHT1, GL_SPECULAR, kSpecular);
    glLightfv(GL_LIGHT1, GL_POSITION, kPosition);
    glEnable(GL_LIGHT1);

    // Of the colour-material calls the last accepted one stays in force: back faces, specular.
    glColorMaterial(GL_BACK, GL_SPECULAR);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);

    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);

    static const float kFogColor[4] = {0.15f, 0.15f, 0.15f, 0.15f};
    glFogi(GL_FOG_MODE, GL_EXP2);
    glFogfv(GL_FOG_COLOR, kFogColor);
    glFogf(GL_FOG_DENSITY, 0.0045f);
    glHint(GL_FOG_HINT, GL_DONT_CARE);
    glFogf(GL_FOG_START, 30.0f);
    glFogf(GL_FOG_END, 600.0f);
    glEnable(GL_FOG);

    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
}

int32_t InitRenderer() {
    GameSrand(unsigned(std::time(nullptr)));
    g_networkId = uint32_t(GameRand() % 998 + 1);
    InitFrameClock();
    InitMultitextureExtension();
    SetFixedState();

    LoadSplashTextures();
    LoadTgaTextureTable();
    BuildSmallFont();
    BuildLargeFont();

    g_screenState = ScreenId::MainMenu;
    g_levelNumber = 1;

    CreateRenderTargets();
    ResetEffectParticles();

    return BuildShaderPrograms() ? 1 : 0;
}

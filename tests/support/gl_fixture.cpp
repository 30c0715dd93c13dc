#include "tests/support/gl_fixture.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <GL/glext.h>

#include "platform/win32.h"
#include "render/fonts.h"
#include "render/shader_programs.h"
#include "render/textures.h"
#include "tests/support/png_writer.h"

static SDL_Window* s_window = nullptr;
static SDL_GLContext s_context = nullptr;

void GlTest::SetUpTestSuite() {
    if (s_window) return;
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    s_window = SDL_CreateWindow("gl test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(s_window, nullptr) << SDL_GetError();
    s_context = SDL_GL_CreateContext(s_window);
    ASSERT_NE(s_context, nullptr) << SDL_GetError();
    SDL_GL_MakeCurrent(s_window, s_context);
}

void GlTest::TearDownTestSuite() {}

void GlTest::SetUp() {
    ASSERT_NE(s_context, nullptr);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glReadBuffer(GL_BACK);
}

float GlTest::CurrentAlpha() {
    float colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    return colour[3];
}

std::vector<uint8_t> GlTest::ReadPixel(int x, int y) {
    std::vector<uint8_t> p(4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

std::vector<uint8_t> GlTest::ReadFrame(int width, int height) {
    std::vector<uint8_t> bottomUp(size_t(width) * height * 4), topDown(bottomUp.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < height; ++y)
        std::copy(bottomUp.begin() + size_t(height - 1 - y) * width * 4,
                  bottomUp.begin() + size_t(height - y) * width * 4, topDown.begin() + size_t(y) * width * 4);
    return topDown;
}

std::vector<uint8_t> GlTest::TexturePixels(GLuint texture, GLenum format) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<uint8_t> pixels(size_t(width) * height * (format == GL_RGBA ? 4 : 1));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<float> GlTest::LightUniform(const char* name, int size) {
    const auto get = reinterpret_cast<PFNGLGETUNIFORMFVARBPROC>(wglGetProcAddress("glGetUniformfvARB"));
    std::vector<float> v(16, -99);
    get(g_lightProgram, g_glGetUniformLocationARB(g_lightProgram, name), v.data());
    v.resize(size_t(size));
    return v;
}

int GlTest::LightUniformInt(const char* name) {
    const auto get = reinterpret_cast<PFNGLGETUNIFORMIVARBPROC>(wglGetProcAddress("glGetUniformivARB"));
    GLint v[16] = {-99};
    get(g_lightProgram, g_glGetUniformLocationARB(g_lightProgram, name), v);
    return v[0];
}

void GlTest::SaveFrame(const std::string& name, int width, int height) {
    std::string dir = std::string(MORVALEN_BINARY_DIR) + "/test-pictures";
    mkdir(dir.c_str(), 0755);
    std::vector<uint8_t> frame = ReadFrame(width, height);
    for (size_t i = 3; i < frame.size(); i += 4) frame[i] = 255;
    WritePng(dir + "/" + name + ".png", width, height, frame);
}

GLuint GlTest::NearestRgbTexture(int width, int height, const uint8_t* rgb) {
    GLuint name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return name;
}

void GlTest::EnterGameDir() { ASSERT_EQ(chdir(MORVALEN_GAME_DIR), 0); }

void GlTest::LoadBakedPictures() {
    EnterGameDir();
    ASSERT_TRUE(LoadSplashTextures());
    LoadTgaTextureTable();
    BuildSmallFont();
    BuildLargeFont();
    ASSERT_TRUE(LoadBmpTextureTable());
}

void GlTest::ReleaseBakedPictures() {
    DeleteSmallFont();
    DeleteLargeFont();
    ReleaseTgaTextureTable();
}

#include "tests/support/gl_fixture.h"

#include <SDL.h>
#include <unistd.h>

#include "tests/support/picture_target.h"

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

std::vector<uint8_t> GlTest::ReadPixel(int x, int y) {
    std::vector<uint8_t> p(4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

std::vector<uint8_t> GlTest::ReadFrame() { return ReadFramebufferRows(kWidth, kHeight); }

void GlTest::SaveFrame(const std::string& name) { SaveTestPicture(name, kWidth, kHeight, ReadFrame()); }

void GlTest::EnterGameDir() { ASSERT_EQ(chdir(MORVALEN_GAME_DIR), 0); }

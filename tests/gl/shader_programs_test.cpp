// The renderer initialisation's GLSL programs: built from our shader sources with every uniform found and
// of the type its setter sends, and a window that cannot build them failing with the game's messages.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/seams.h"
#include "render/renderer.h"
#include "render/shader_programs.h"
#include "shell/window.h"
#include "state/settings_state.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/message_box_log.h"
#include "tests/support/temp_dir.h"

namespace {
std::vector<MessageBoxLog::Box>& s_boxes = MessageBoxLog::boxes;

enum class SetCall { None, Float4, Float3, Float1, Int1 };

class ShaderProgramsTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        MessageBoxLog::Install();
        g_screenWidth = 800;
        g_screenHeight = 600;
        g_resolutionIndex = ResolutionIndex::Res800x600;
    }
    void TearDown() override {
        MessageBoxLog::Remove();
        chdir(MORVALEN_GAME_DIR);
    }

    // Sets a uniform of the program in use with the call of its type, as the game does.
    static void Set(GLint location, SetCall call) {
        switch (call) {
            case SetCall::Float4: g_glUniform4fARB(location, 0.5f, 0.25f, 0.125f, 1); break;
            case SetCall::Float3: g_glUniform3fARB(location, 1, 2, 3); break;
            case SetCall::Float1: g_glUniform1fARB(location, 0.5f); break;
            case SetCall::Int1: g_glUniform1iARB(location, 1); break;
            case SetCall::None: break;
        }
    }
};
}  // namespace

TEST_F(ShaderProgramsTest, EveryUniformIsFoundAndTakesTheTypeOfItsSetter) {
    EnterGameDir();
    while (glGetError() != GL_NO_ERROR) {
    }
    ASSERT_EQ(InitRenderer(), 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(s_boxes.empty());

    using F = SetCall;
    const SetCall light[LightUniform::Count] = {
        F::Float4, F::Float4, F::Float3, F::Int1, F::Float4, F::Float4, F::Float3, F::Int1, F::Float4,
        F::Float4, F::Float3, F::Int1,   F::Float4, F::Float4, F::Float3, F::Int1, F::Float4, F::Float4,
        F::Float4, F::Float4, F::Float4, F::Float4, F::Float4, F::Float1, F::None, F::Float3, F::Int1};
    const SetCall blur[BlurUniform::Count] = {F::Float4, F::Int1};
    const SetCall hdr[HdrUniform::Count] = {F::Float1, F::Float1, F::Int1, F::Int1};
    const struct {
        const char* name;
        GLhandleARB program;
        const GLint* locations;
        const SetCall* calls;
        int count;
    } programs[] = {
        {"light", g_lightProgram, g_lightUniforms, light, LightUniform::Count},
        {"blur", g_blurProgram, g_blurUniforms, blur, BlurUniform::Count},
        {"tone", g_hdrProgram, g_hdrUniforms, hdr, HdrUniform::Count},
    };
    for (const auto& p : programs) {
        ASSERT_NE(p.program, 0u) << p.name;
        g_glUseProgramObjectARB(p.program);
        for (int i = 0; i < p.count; ++i) {
            EXPECT_NE(p.locations[i], -1) << p.name << " uniform " << i;
            Set(p.locations[i], p.calls[i]);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << p.name << " uniform " << i;
        }
    }
    g_glUseProgramObjectARB(0);
}

TEST_F(ShaderProgramsTest, AWindowWhoseProgramsCannotBeBuiltFailsWithTheGameMessages) {
    const struct {
        const char* file;
        const char* content;  // null: the file is missing
        bool linkBox;
    } cases[] = {
        {"LightVS.glsl", nullptr, false},
        {"HDRPS.glsl", nullptr, false},
        {"LightPS.glsl", "void main() { gl_FragColor = undeclared; }", true},
        {"BlurVS.glsl", "this is not a shader", true},
    };
    SDL_Window* fixtureWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext fixtureContext = SDL_GL_GetCurrentContext();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        for (const char* name :
             {"LightVS.glsl", "LightPS.glsl", "BlurVS.glsl", "BlurPS.glsl", "HDRVS.glsl", "HDRPS.glsl"}) {
            if (c.file == std::string(name) && !c.content) continue;
            std::ifstream in(std::string(MORVALEN_GAME_DIR) + "/base/shaders/" + name);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (c.file == std::string(name)) text = c.content;
            dir.Write(std::string("base/shaders/") + name, std::vector<uint8_t>(text.begin(), text.end()));
        }
        ASSERT_EQ(chdir(dir.Root().c_str()), 0);
        s_boxes.clear();
        EXPECT_FALSE(CreateGameWindow("Morvalen", 640, 480, 32, false, 24));
        ASSERT_EQ(s_boxes.size(), c.linkBox ? 2u : 1u);
        if (c.linkBox) {
            EXPECT_EQ(s_boxes[0].caption, "Error linking shaders...");
            EXPECT_EQ(s_boxes[0].type, UINT(MB_OK));
            EXPECT_FALSE(s_boxes[0].text.empty()) << "the link log";
        }
        EXPECT_EQ(s_boxes.back().text, "Initialization Failed.");
        EXPECT_EQ(s_boxes.back().caption, "ERROR");
        EXPECT_EQ(g_mainWindow, nullptr);
        SDL_GL_MakeCurrent(fixtureWindow, fixtureContext);
    }
}

TEST_F(ShaderProgramsTest, WithoutAnExtensionListNothingIsFetched) {
    // With no context current the GL gives no extension list at all.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    SDL_GL_MakeCurrent(window, nullptr);
    ASSERT_EQ(glGetString(GL_EXTENSIONS), nullptr);
    g_glActiveTextureARB = nullptr;
    EXPECT_FALSE(InitMultitextureExtension());
    EXPECT_EQ(g_glActiveTextureARB, nullptr);
    EXPECT_FALSE(BuildShaderPrograms());
    SDL_GL_MakeCurrent(window, context);
}

// The bloom chain in the game's own window: its targets against those of the window copies, at each
// resolution, with framebuffer objects and without; a black scene's glow; an even glow and the tone keys
// beyond their sensible range; and a GL without a second texture unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/win32.h"
#include "render/post_process.h"
#include "render/renderer.h"
#include "render/shader_programs.h"
#include "state/settings_state.h"
#include "state/tone_state.h"
#include "tests/support/game_window_scope.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/new_test_process.h"

namespace {
class PostProcessTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        EnterGameDir();
        g_hdrIntensity = 0.23f;
        g_hdrGamma = 1.4f;
    }
    void TearDown() override {
        g_hdrIntensity = 0.23f;
        g_hdrGamma = 1.4f;
    }

    // A scene with bright and dark parts all over the window: a grey ground, white and coloured bars and
    // a black corner.
    static void DrawScene(int width, int height) {
        glClearColor(0.3f, 0.3f, 0.35f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0, width, 0, height, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        const struct {
            float x0, y0, x1, y1, r, g, b;
        } bars[] = {{0.1f, 0.1f, 0.15f, 0.9f, 1, 1, 1},   {0.3f, 0.6f, 0.9f, 0.65f, 1, 0.8f, 0.2f},
                    {0.5f, 0.2f, 0.52f, 0.5f, 0.9f, 0.9f, 1}, {0.7f, 0.0f, 1.0f, 0.3f, 0, 0, 0},
                    {0.85f, 0.8f, 0.95f, 0.95f, 1, 1, 1}};
        glBegin(GL_QUADS);
        for (const auto& b : bars) {
            glColor3f(b.r, b.g, b.b);
            glVertex2f(b.x0 * width, b.y0 * height);
            glVertex2f(b.x1 * width, b.y0 * height);
            glVertex2f(b.x1 * width, b.y1 * height);
            glVertex2f(b.x0 * width, b.y1 * height);
        }
        glEnd();
        glColor4f(1, 1, 1, 1);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }

    // The game's chain, as the frame runs it.
    static void RunChain() {
        CopyFrameToSceneTexture();
        RunPostProcessPass(PostPassKind::Hdr, 0);
        for (uint32_t pass = 1; pass <= 4; ++pass) RunPostProcessPass(PostPassKind::Blur, pass);
    }

    // The chain it replaces: every pass clears the window, draws its quad into the window's lower left
    // corner and copies that corner into the bloom target; the second blur also into the luminance.
    static void RunWindowCopyChain(int width, int height) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, g_sceneTexture);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, width, height, 0);
        for (uint32_t pass = 0; pass <= 4; ++pass) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glLoadIdentity();
            glMatrixMode(GL_PROJECTION);
            glPushMatrix();
            glLoadIdentity();
            glOrtho(0, width, 0, height, -1, 1);
            glMatrixMode(GL_MODELVIEW);
            glColor4f(1, 1, 1, 1);
            if (pass == 0) {
                g_glUseProgramObjectARB(g_hdrProgram);
                g_glUniform1iARB(g_hdrUniforms[HdrUniform::Decal], 0);
                g_glUniform1iARB(g_hdrUniforms[HdrUniform::Decal2], 1);
                g_glUniform1fARB(g_hdrUniforms[HdrUniform::Exposure], g_hdrIntensity);
                g_glUniform1fARB(g_hdrUniforms[HdrUniform::Gamma], g_hdrGamma);
                g_glActiveTextureARB(GL_TEXTURE1_ARB);
                glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, g_luminanceTexture);
                g_glActiveTextureARB(GL_TEXTURE0_ARB);
            } else {
                g_glUseProgramObjectARB(g_blurProgram);
                g_glUniform1iARB(g_blurUniforms[BlurUniform::Decal], 0);
                const bool odd = pass % 2 == 1;
                g_glUniform4fARB(g_blurUniforms[BlurUniform::TexOffset], 0.0039f, 0.0039f, odd ? 0.0f : 1.0f,
                                 odd ? 1.0f : 0.0f);
            }
            glBindTexture(GL_TEXTURE_2D, pass == 0 ? g_sceneTexture : g_bloomTexture);
            glBegin(GL_QUADS);
            glTexCoord2f(0, 0);
            glVertex3f(0, 0, 0);
            glTexCoord2f(1, 0);
            glVertex3f(256, 0, 0);
            glTexCoord2f(1, 1);
            glVertex3f(256, 256, 0);
            glTexCoord2f(0, 1);
            glVertex3f(0, 256, 0);
            glEnd();
            g_glUseProgramObjectARB(0);
            glBindTexture(GL_TEXTURE_2D, g_bloomTexture);
            glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 256, 256, 0);
            if (pass == 2) {
                glBindTexture(GL_TEXTURE_2D, g_luminanceTexture);
                glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 0, 0, 256, 256, 0);
            }
            if (pass == 0) {
                g_glActiveTextureARB(GL_TEXTURE1_ARB);
                glDisable(GL_TEXTURE_2D);
                g_glActiveTextureARB(GL_TEXTURE0_ARB);
            }
            glMatrixMode(GL_PROJECTION);
            glPopMatrix();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
        }
    }

    static void Blacken(GLuint texture) {
        const std::vector<uint8_t> black(256 * 256, 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 256, 256, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, black.data());
    }
    static int Largest(const std::vector<uint8_t>& rgba) {
        int largest = 0;
        for (size_t i = 0; i < rgba.size(); ++i)
            if (i % 4 != 3) largest = std::max<int>(largest, rgba[i]);
        return largest;
    }
    // How far the colour channels of an RGBA target stray from one RGB level at the most.
    static int LargestDeparture(const std::vector<uint8_t>& rgba, const uint8_t* level) {
        int largest = 0;
        for (size_t i = 0; i < rgba.size(); ++i)
            if (i % 4 != 3) largest = std::max(largest, std::abs(rgba[i] - level[i % 4]));
        return largest;
    }
    // The mean of one colour channel over a rectangle of a 256 x 256 RGBA target, in texels.
    static double Mean(const std::vector<uint8_t>& rgba, int x0, int y0, int x1, int y1) {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += rgba[(size_t(y) * 256 + x) * 4];
        return sum / ((x1 - x0) * (y1 - y0));
    }

    // At each resolution, in the game's own window: the game's chain over three frames of the scene, and
    // then the window copies' chain over the same frames, leave the same targets.
    static void CompareTheChainWithTheWindowCopiesAtEveryResolution() {
        for (int32_t index : {0, 1, 2}) {
            GameWindowScope window(index);
            ASSERT_TRUE(window.made) << "the game window and its renderer";
            SCOPED_TRACE(window.width);
            while (glGetError() != GL_NO_ERROR) {
            }
            const std::vector<uint8_t> fresh = TexturePixels(g_luminanceTexture, GL_LUMINANCE);
            EXPECT_EQ(*std::max_element(fresh.begin(), fresh.end()), 0) << "the first tone pass reads black";
            // Three frames, so that the tone pass also reads a luminance the chain made.
            for (int frame = 0; frame < 3; ++frame) {
                DrawScene(window.width, window.height);
                glClearDepth(0.25);  // what the scene leaves in the depth buffer
                glClear(GL_DEPTH_BUFFER_BIT);
                glClearDepth(1.0);
                RunChain();
            }
            // The head-up display draws at mid depth over all of it.
            GLfloat depth = 0;
            glReadPixels(window.width / 2, window.height / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
            EXPECT_EQ(depth, 1.0f);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
            const std::vector<uint8_t> scene = TexturePixels(g_sceneTexture), bloom = TexturePixels(g_bloomTexture),
                                       luminance = TexturePixels(g_luminanceTexture, GL_LUMINANCE);
            EXPECT_EQ(scene.size(), size_t(window.width) * window.height * 4);
            EXPECT_EQ(bloom.size(), 256u * 256 * 4);
            EXPECT_EQ(luminance.size(), 256u * 256);
            GLint format = 0;
            glBindTexture(GL_TEXTURE_2D, g_luminanceTexture);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
            EXPECT_TRUE(format == GL_LUMINANCE || format == GL_LUMINANCE8) << format;
            // The whole window squeezed into the target: the white corner bar top right, the black block
            // bottom right.
            EXPECT_GT(Mean(bloom, 222, 210, 238, 238), 3 * Mean(bloom, 184, 8, 250, 60));

            Blacken(g_luminanceTexture);
            for (int frame = 0; frame < 3; ++frame) {
                DrawScene(window.width, window.height);
                RunWindowCopyChain(window.width, window.height);
            }
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
            EXPECT_TRUE(TexturePixels(g_sceneTexture) == scene);
            EXPECT_TRUE(TexturePixels(g_bloomTexture) == bloom);
            EXPECT_TRUE(TexturePixels(g_luminanceTexture, GL_LUMINANCE) == luminance);
        }
    }
};
}  // namespace

TEST_F(PostProcessTest, TheTargetsHoldWhatTheWindowCopiesWouldLeaveAtEveryResolution) {
    CompareTheChainWithTheWindowCopiesAtEveryResolution();
}

TEST_F(PostProcessTest, WithoutFramebufferObjectsTheRendererStartsAndTheTargetsHoldTheSame) {
    MadeInNewProcess(FramebufferObjects::Hidden, [] {
        EXPECT_EQ(InitRenderer(), 1);
        CompareTheChainWithTheWindowCopiesAtEveryResolution();
        return std::vector<uint8_t>();
    });
}

TEST_F(PostProcessTest, ABlackSceneGlowsNotAtAllWhateverTheToneKeys) {
    GameWindowScope window(1);
    ASSERT_TRUE(window.made);
    const struct {
        float exposure, gamma;
    } keys[] = {{0.23f, 1.4f}, {0, 1.4f}, {-0.5f, 1.4f}, {0.23f, 0}, {0.23f, -3}, {50, 1.4f}};
    for (const auto& k : keys) {
        SCOPED_TRACE(testing::Message() << "exposure " << k.exposure << " gamma " << k.gamma);
        g_hdrIntensity = k.exposure;
        g_hdrGamma = k.gamma;
        for (int frame = 0; frame < 3; ++frame) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            RunChain();
        }
        EXPECT_EQ(Largest(TexturePixels(g_bloomTexture)), 0);
        const std::vector<uint8_t> luminance = TexturePixels(g_luminanceTexture, GL_LUMINANCE);
        EXPECT_EQ(*std::max_element(luminance.begin(), luminance.end()), 0);
    }
}

TEST_F(PostProcessTest, ToneKeysBeyondTheirRangeGiveNoGlowOrAnEvenOne) {
    GameWindowScope window(1);
    ASSERT_TRUE(window.made);
    const struct {
        float exposure, gamma;
        int least, most;  // of the brightest glow
    } keys[] = {
        {0.23f, 1.4f, 20, 127},  // the defaults: a glow, well short of white
        {0, 1.4f, 0, 0},
        {-0.5f, 1.4f, 0, 0},
        {0.23f, 0, 20, 127},  // no power left in the gamma: the glow is as even as the scene's colours
        {0.23f, -3, 20, 127},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(testing::Message() << "exposure " << k.exposure << " gamma " << k.gamma);
        g_hdrIntensity = k.exposure;
        g_hdrGamma = k.gamma;
        Blacken(g_luminanceTexture);
        DrawScene(window.width, window.height);
        RunChain();
        const std::vector<uint8_t> bloom = TexturePixels(g_bloomTexture);
        EXPECT_GE(Largest(bloom), k.least);
        EXPECT_LE(Largest(bloom), k.most);
        EXPECT_EQ(Mean(bloom, 200, 4, 252, 60), 0.0) << "the black block stays black";

        // An evenly lit scene glows evenly: the tone pass gives one level all over the target, and the
        // blur passes keep it there, moving light about without adding or losing any.
        Blacken(g_luminanceTexture);
        glClearColor(0.9f, 0.75f, 0.6f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
        CopyFrameToSceneTexture();
        RunPostProcessPass(PostPassKind::Hdr, 0);
        const std::vector<uint8_t> toned = TexturePixels(g_bloomTexture);
        for (uint32_t pass = 1; pass <= 4; ++pass) RunPostProcessPass(PostPassKind::Blur, pass);
        const uint8_t* level = &toned[(128 * 256 + 128) * 4];
        EXPECT_LE(LargestDeparture(toned, level), 1) << "the tone pass";
        EXPECT_LE(LargestDeparture(TexturePixels(g_bloomTexture), level), 1) << "the blur passes";
    }
}

TEST_F(PostProcessTest, WithoutASecondTextureUnitTheTonePassReadsNoLuminance) {
    GameWindowScope window(1);
    ASSERT_TRUE(window.made);
    // The luminance the first tone pass would read anyway.
    Blacken(g_luminanceTexture);
    DrawScene(window.width, window.height);
    RunChain();
    const std::vector<uint8_t> withUnit = TexturePixels(g_bloomTexture);

    const PFNGLACTIVETEXTUREARBPROC activeTexture = g_glActiveTextureARB;
    g_glActiveTextureARB = nullptr;
    for (int frame = 0; frame < 2; ++frame) {  // the second frame has a luminance it cannot read
        DrawScene(window.width, window.height);
        RunChain();
    }
    g_glActiveTextureARB = activeTexture;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(TexturePixels(g_bloomTexture) == withUnit);
}

TEST_F(PostProcessTest, TheChainReadsTheFrameFromTheCallersFramebufferAndLeavesItBound) {
    GameWindowScope window(1);
    ASSERT_TRUE(window.made);
    auto gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(wglGetProcAddress("glGenFramebuffers"));
    auto bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(wglGetProcAddress("glBindFramebuffer"));
    auto attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(wglGetProcAddress("glFramebufferTexture2D"));
    GLuint colour = 0, framebuffer = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 800, 600, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gen(1, &framebuffer);
    bind(GL_FRAMEBUFFER, framebuffer);
    attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);

    DrawScene(800, 600);
    RunChain();
    GLint draw = 0, read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    EXPECT_EQ(GLuint(draw), framebuffer);
    EXPECT_EQ(GLuint(read), framebuffer);
    EXPECT_TRUE(TexturePixels(g_sceneTexture) == TexturePixels(colour));
    bind(GL_FRAMEBUFFER, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

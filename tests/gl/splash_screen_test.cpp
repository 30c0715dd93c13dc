// The loading phase's pictures: which picture and text each mode draws, the state left behind, and the
// loading frames switching from the splash picture to the loading picture at 7 s.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "render/fonts.h"
#include "render/screen_quad.h"
#include "render/splash_screen.h"
#include "render/textures.h"
#include "shell/frame.h"
#include "state/frame_clock.h"
#include "state/frame_state.h"
#include "tests/support/fake_clock.h"
#include "tests/support/gl_fixture.h"

namespace {
std::vector<ScreenQuad> s_quads;
std::vector<TextPrint> s_texts;
void RecordQuad(const ScreenQuad& q) { s_quads.push_back(q); }
void RecordText(const TextPrint& t) { s_texts.push_back(t); }

const uint32_t kSplashName = 701, kLoadingName = 702;

class SplashScreenTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        std::memcpy(saved_, g_splashTextures, sizeof saved_);
        g_splashTextures[SplashSlot::SplashPicture] = kSplashName;
        g_splashTextures[SplashSlot::LoadingPicture] = kLoadingName;
        s_quads.clear();
        s_texts.clear();
        SetScreenQuadRecorder(RecordQuad);
        SetTextPrintRecorder(RecordText);
    }
    void TearDown() override {
        SetScreenQuadRecorder(nullptr);
        SetTextPrintRecorder(nullptr);
        std::memcpy(g_splashTextures, saved_, sizeof saved_);
    }
    uint32_t saved_[kSplashTextureCount];
};

void ExpectFullScreen(const ScreenQuad& q, uint32_t texture) {
    EXPECT_EQ(q.texture, texture);
    EXPECT_EQ(q.x0, 0);
    EXPECT_EQ(q.y0, 0);
    EXPECT_EQ(q.x1, 800);
    EXPECT_EQ(q.y1, 600);
    EXPECT_EQ(q.s0 + q.t0, 0);
    EXPECT_EQ(q.s1 * q.t1, 1);
    EXPECT_FALSE(q.blend);
    EXPECT_EQ(q.color[0] + q.color[1] + q.color[2] + q.color[3], 4.0f);
}
}  // namespace

TEST_F(SplashScreenTest, EachModeDrawsItsPictureAndOnlyTheLoadingOneItsWord) {
    const struct {
        uint32_t mode;
        uint32_t texture;
        bool text;
        bool lightingAfter;
    } cases[] = {{SplashMode::Splash, kSplashName, false, false}, {SplashMode::Loading, kLoadingName, true, true}};
    for (const auto& c : cases) {
        for (bool lightingBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", lighting " << lightingBefore);
            s_quads.clear();
            s_texts.clear();
            if (lightingBefore) glEnable(GL_LIGHTING);
            else glDisable(GL_LIGHTING);
            GLfloat projectionBefore[16], projectionAfter[16], modelview[16];
            glGetFloatv(GL_PROJECTION_MATRIX, projectionBefore);
            DrawSplashScreen(c.mode);

            ASSERT_EQ(s_quads.size(), 1u);
            ExpectFullScreen(s_quads[0], c.texture);
            ASSERT_EQ(s_texts.size(), c.text ? 1u : 0u);
            if (c.text) {
                EXPECT_EQ(s_texts[0].text, "        Loading...");
                EXPECT_EQ(s_texts[0].x, 510);
                EXPECT_EQ(s_texts[0].y, 10);
                EXPECT_EQ(s_texts[0].half, 1);
                EXPECT_EQ(s_texts[0].brightness, 1.0f);
                EXPECT_EQ(s_texts[0].color[0], 1.0f) << "white";
            }
            EXPECT_EQ(bool(glIsEnabled(GL_LIGHTING)), c.lightingAfter);
            EXPECT_FALSE(glIsEnabled(GL_BLEND));
            glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
            EXPECT_EQ(std::memcmp(projectionBefore, projectionAfter, sizeof projectionAfter), 0);
            glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
            for (int i = 0; i < 16; ++i) EXPECT_EQ(modelview[i], i % 5 == 0 ? 1.0f : 0.0f);
            GLint mode = 0;
            glGetIntegerv(GL_MATRIX_MODE, &mode);
            EXPECT_EQ(mode, GL_MODELVIEW);
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SplashScreenTest, TheLoadingFramesShowTheSplashForSevenSecondsThenTheLoadingPicture) {
    FakeClock::Install();
    InitFrameClock();
    MeasureFrameTime();
    g_loadingPhase = 1;
    g_loadingClock = 6.97f;
    const uint32_t expected[] = {kSplashName, kSplashName, kLoadingName, kLoadingName};  // 6.98 .. 7.01 s
    for (uint32_t texture : expected) {
        s_quads.clear();
        FakeClock::nowMs += 10;
        RunFrame();
        ASSERT_EQ(s_quads.size(), 1u) << g_loadingClock;
        EXPECT_EQ(s_quads[0].texture, texture) << g_loadingClock;
    }
    EXPECT_EQ(g_loadingPhase, 1);
    FakeClock::Remove();
}

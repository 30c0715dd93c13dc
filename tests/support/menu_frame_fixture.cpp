#include "tests/support/menu_frame_fixture.h"

#include <GL/gl.h>

#include <cmath>

#include "frontend/menu_screen.h"
#include "render/screen_quad.h"

namespace {
std::vector<PlacedQuad> s_quads;
std::vector<TextPrint> s_prints;

void RecordQuad(const ScreenQuad& q) {
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    auto x = [&m](float px, float py) { return m[0] * px + m[4] * py + m[12]; };
    auto y = [&m](float px, float py) { return m[1] * px + m[5] * py + m[13]; };
    s_quads.push_back({q.texture, x(q.x0, q.y0), y(q.x0, q.y0), x(q.x1, q.y1), y(q.x1, q.y1), q.blend, q.blendSource,
                       q.blendDestination, q.color[3], float(std::atan2(m[1], m[0]) * 180 / M_PI)});
}
void RecordPrint(const TextPrint& p) { s_prints.push_back(p); }
}  // namespace

std::vector<PlacedQuad>& RecordedQuads() { return s_quads; }
std::vector<TextPrint>& RecordedPrints() { return s_prints; }

void MenuFrameTest::SetUpTestSuite() {
    GlTest::SetUpTestSuite();
    LoadBakedPictures();
}

void MenuFrameTest::TearDownTestSuite() { ReleaseBakedPictures(); }

void MenuFrameTest::SetUp() {
    GlTest::SetUp();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void MenuFrameTest::TearDown() {
    SetScreenQuadRecorder(nullptr);
    SetTextPrintRecorder(nullptr);
    GlTest::TearDown();
}

void MenuFrameTest::StartRecording() {
    s_quads.clear();
    s_prints.clear();
    SetScreenQuadRecorder(RecordQuad);
    SetTextPrintRecorder(RecordPrint);
}

void MenuFrameTest::Frame() {
    s_quads.clear();
    s_prints.clear();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawMenuScreen();
}

#include "tests/support/menu_frame_fixture.h"

#include <GL/gl.h>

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

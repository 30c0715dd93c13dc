#pragma once
// A GL context with the baked pictures and fonts, set up as a menu frame starts: the renderer's fixed
// state (texturing, the depth test with GL_LEQUAL, back faces culled, no blending) and both matrices at
// the identity.
#include "tests/support/gl_fixture.h"

class MenuFrameTest : public GlTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
};

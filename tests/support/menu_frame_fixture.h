#pragma once
// A GL context with the baked pictures and fonts, set up as a menu frame starts: the renderer's fixed
// state (texturing, the depth test with GL_LEQUAL, back faces culled, no blending) and both matrices at
// the identity. Tests of the screens record what a frame draws.
#include <cstdint>
#include <vector>

#include "render/fonts.h"
#include "tests/support/gl_fixture.h"

// A quad where it lands on the 800 x 600 screen: its lower-left and upper-right corners through the
// modelview matrix, and the matrix's turn about the screen's normal.
struct PlacedQuad {
    uint32_t texture;
    float x0, y0, x1, y1;
    bool blend;
    int32_t source, destination;
    float alpha;
    float turn;  // degrees
};

// What was drawn since StartRecording, in order.
std::vector<PlacedQuad>& RecordedQuads();
std::vector<TextPrint>& RecordedPrints();

class MenuFrameTest : public GlTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    // Also stops the recording.
    void TearDown() override;

    // Empties both records and records every quad and text drawn from here on.
    static void StartRecording();
    // One menu frame on a cleared screen; the records hold only what it drew.
    static void Frame();
};

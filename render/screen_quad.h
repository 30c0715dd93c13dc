#pragma once
// Textured quads of the flat 800 x 600 screen (pictures, menus, head-up display), with a recorder for
// tests that check exact rectangles.
#include <cstdint>

// One GL_QUADS quad at z = 0 from (x0, y0) lower-left to (x1, y1) upper-right, with the texture
// coordinates (s0, t0) to (s1, t1) over it; corners in the order lower-left, lower-right, upper-right,
// upper-left. Binds the texture first; colour, blending and projection are the caller's.
void DrawScreenQuad(uint32_t texture, float x0, float y0, float x1, float y1, float s0 = 0, float t0 = 0,
                    float s1 = 1, float t1 = 1);

// The texture over the whole screen in white at the alpha, blended by the two GL factors; leaves
// blending off.
void DrawScreenOverlay(uint32_t texture, float alpha, uint32_t source, uint32_t destination);

// What one quad drew, with the GL state it was drawn in.
struct ScreenQuad {
    uint32_t texture;
    float x0, y0, x1, y1;
    float s0, t0, s1, t1;
    bool blend;
    int32_t blendSource, blendDestination;
    float color[4];
};
typedef void (*ScreenQuadRecorder)(const ScreenQuad& quad);
// Every quad is handed to the recorder before it is drawn (nullptr stops recording).
void SetScreenQuadRecorder(ScreenQuadRecorder recorder);

#include "render/debug_overlay.h"

#include <GL/gl.h>

#include "math/scalar.h"
#include "render/fonts.h"

void DrawDebugOverlay(float framesPerSecond, float hdrIntensity, float hdrGamma) {
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glColor4f(1, 0, 0, 1);
    PrintSmallText(670, 500, 0.7f, 1, "FPS:%2i", FloatToInt(framesPerSecond));
    PrintSmallText(670, 450, 1.0f, 1, "Int:%2i", FloatToInt(hdrIntensity * 1000));
    PrintSmallText(670, 430, 1.0f, 1, "Gamma:%2i", FloatToInt(hdrGamma * 1000));
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
}

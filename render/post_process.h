#pragma once
// The bloom chain after the game frame: the frame is copied into g_sceneTexture, then a tone pass and
// four blur passes each draw a 256 x 256 quad and leave their result in g_bloomTexture; the second blur
// is also kept in g_luminanceTexture for the next frame's tone pass. The head-up display shows the scene
// texture with the bloom added.
#include <cstdint>

namespace PostPassKind {
enum : int32_t { Blur = 2, Hdr = 3 };
}

// Makes g_sceneTexture at g_screenWidth x g_screenHeight, g_bloomTexture and a black g_luminanceTexture,
// and chooses for this context where the passes draw: into a spare target where the GL has framebuffer
// objects, into the window's corner otherwise.
void CreateRenderTargets();
// Copies the frame at the size of g_resolutionIndex into g_sceneTexture (another index copies nothing).
void CopyFrameToSceneTexture();
// One pass: Hdr reads the scene and the last luminance, Blur the bloom target; passes 1 and 3 blur
// upwards, 2 and 4 across.
void RunPostProcessPass(int32_t kind, uint32_t pass);

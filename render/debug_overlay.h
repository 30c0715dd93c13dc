#pragma once

// The three lines of frame rate and tone values at the end of a game or menu frame; the frame
// function calls it while its overlay switch is on, with its own frame rate and tone values.
void DrawDebugOverlay(float framesPerSecond, float hdrIntensity, float hdrGamma);

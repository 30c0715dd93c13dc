#pragma once
// What the head-up display shows first: the scene texture over the whole 800 x 600 screen, then the
// bloom added over it. For pictures of game frames before the display itself is drawn.
void ShowSceneWithBloom();

#pragma once
#include <cstdint>

// One frame: loading, game or menu. Always returns 1.
int RunFrame();
// Measures the frame time (the first steps of every frame); exposed for tests.
void MeasureFrameTime();

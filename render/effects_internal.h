#pragma once
// The GL state shared by the effect drawings: blended quads that write no depth, seen from both sides.
void BeginEffectQuads();
// Depth writes and face culling back on, blending off.
void EndEffectQuads();

#pragma once
// The sky: five faces of a large box around the level (no bottom), textured with the sky pictures of the
// BMP table so that each reads the right way round from inside.

// The box whose bottom face is centred on (centreX, bottomY, centreZ). Binds each face's texture and
// changes no other state.
void DrawSkyBox(float centreX, float bottomY, float centreZ, float sizeX, float sizeY, float sizeZ);

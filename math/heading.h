#pragma once
#include "math/vector3.h"

// Signed horizontal angle from a to b, in radians; 0 when the result is not a number.
double HeadingDelta(Vector3 a, Vector3 b);
double HeadingDeltaWrapped(Vector3 a, Vector3 b);
double HeadingDeltaFolded(Vector3 a, Vector3 b);

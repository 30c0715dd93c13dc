// The local player's view turned by the mouse: the cursor is read in desktop coordinates and put back
// at (320, 240), so every frame measures the motion since the last one.
#include "math/vector3.h"
#include "platform/win32.h"
#include "world/player.h"

namespace {
const int kCentreX = 320;
const int kCentreY = 240;
const float kPixelsPerRadian = 500.0f;
}  // namespace

void Player::MouseLook() {
    POINT p;
    GetCursorPos(&p);
    SetCursorPos(kCentreX, kCentreY);
    const float yawStep = float(kCentreX - p.x) / kPixelsPerRadian;
    float pitchStep = float(kCentreY - p.y) / kPixelsPerRadian;

    pitch += pitchStep;
    if (pitch > kHighestPitch) {
        pitch = kHighestPitch;
        pitchStep = 0;
    } else if (pitch <= kLowestPitch) {
        pitch = kLowestPitch;
        pitchStep = 0;
    }

    // The pitch axis comes from the view before this turn.
    Vector3 axis = viewDir.Cross(Vector3(0, 1, 0));
    axis.Normalize();
    viewDir.RotateY(yawStep);
    SetFlatAxes();
    viewDir = RotateAboutAxis(viewDir, pitchStep, axis.x, axis.y, axis.z);
}

#pragma once
// Where the view stands and looks: the local player's position and view direction, written at the start
// of its update (world/player_update.cpp), so the picture lags the body by one update. Read by the
// camera and listener (world/camera.cpp) and by the lights and halos (render/).
#include "math/vector3.h"

extern Vector3 g_cameraPos;
extern Vector3 g_cameraDir;

#include "state/camera_state.h"

Vector3 g_cameraPos;
Vector3 g_cameraDir;

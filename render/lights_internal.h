#pragma once
// The light program's uniforms of each light slot (the fill light has no direction or focus: -1).
#include "render/lights.h"
#include "render/shader_programs.h"

struct LightSlotUniforms {
    int position, color, direction, focus;
};
inline constexpr LightSlotUniforms kLightSlotUniforms[kLightSlotCount] = {
    {LightUniform::LightPos, LightUniform::LightColor, LightUniform::LightOri, LightUniform::LightFocus},
    {LightUniform::Light2Pos, LightUniform::Light2Color, LightUniform::Light2Ori, LightUniform::Light2Focus},
    {LightUniform::Light3Pos, LightUniform::Light3Color, LightUniform::Light3Ori, LightUniform::Light3Focus},
    {LightUniform::Light4Pos, LightUniform::Light4Color, LightUniform::Light4Ori, LightUniform::Light4Focus},
    {LightUniform::Light5Pos, LightUniform::Light5Color, -1, -1},
};

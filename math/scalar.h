#pragma once

float AbsFloat(float value);
// Truncation toward zero; NaN gives 0 and values beyond the int range are clamped.
int FloatToInt(float value);

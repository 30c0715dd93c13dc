#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes RGBA pixels (rows top to bottom) as an uncompressed PNG for a person to look at.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

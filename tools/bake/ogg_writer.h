#pragma once
// Ogg Vorbis files for the sample content, encoded with libvorbisenc.
#include <cstdint>
#include <vector>

// Encodes `frames` stereo frames (samples in -1..1) as one logical stream at VBR `quality`
// (-0.1..1); a fixed stream serial keeps the bytes the same from bake to bake. Empty on failure.
std::vector<uint8_t> EncodeOggVorbisStereo(const std::vector<float>& left, const std::vector<float>& right,
                                           int rate, float quality, int serial);

#pragma once
// The WAV loader of freealut, wrapped so that a missing or bad file gives no data.
#include <cstdint>

// Loads the game file `name`; on any failure the four outputs are 0 and null.
void LoadWavFile(const char* name, int32_t* format, void** data, int32_t* size, int32_t* frequency);
// Frees what LoadWavFile gave.
void UnloadWavFile(int32_t format, void* data, int32_t size, int32_t frequency);

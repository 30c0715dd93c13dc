#pragma once
// The WAV loader of freealut, wrapped so that a missing or bad file gives no data.
#include <cstdint>

// Loads the game file `name`; on any failure the four outputs are 0 and null. A chunk that claims
// more bytes than the file holds is refused before the loader reserves memory for it.
void LoadWavFile(const char* name, int32_t* format, void** data, int32_t* size, int32_t* frequency);
// Frees what LoadWavFile gave.
void UnloadWavFile(int32_t format, void* data, int32_t size, int32_t frequency);

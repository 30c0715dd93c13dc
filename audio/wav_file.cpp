#include "audio/wav_file.h"

#include <AL/alut.h>

#include <cstdio>

#include "platform/files.h"

void LoadWavFile(const char* name, int32_t* format, void** data, int32_t* size, int32_t* frequency) {
    // freealut leaves these as they were when it fails.
    *format = 0;
    *data = nullptr;
    *size = 0;
    *frequency = 0;
    FILE* file = OpenGameFile(name, "rb");
    if (!file) return;
    // freealut opens files by name; giving it the descriptor we opened keeps the game's own
    // file-name rules (backslashes) in one place.
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fileno(file));
    ALenum alFormat = 0;
    ALsizei alSize = 0, alFrequency = 0;
    ALvoid* alData = nullptr;
    ALboolean loopUnused = AL_FALSE;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    alutLoadWAVFile(reinterpret_cast<ALbyte*>(path), &alFormat, &alData, &alSize, &alFrequency, &loopUnused);
#pragma GCC diagnostic pop
    std::fclose(file);
    if (!alData || alSize <= 0) {
        UnloadWavFile(alFormat, alData, alSize, alFrequency);
        return;
    }
    *format = alFormat;
    *data = alData;
    *size = alSize;
    *frequency = alFrequency;
}

void UnloadWavFile(int32_t format, void* data, int32_t size, int32_t frequency) {
    if (!data) return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    alutUnloadWAV(format, data, size, frequency);
#pragma GCC diagnostic pop
}

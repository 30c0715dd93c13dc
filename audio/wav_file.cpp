#include "audio/wav_file.h"

#include <AL/alut.h>

#include <cstdio>

#include "platform/files.h"

namespace {
uint32_t LittleEndian32(const unsigned char* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

// The loader reserves each chunk's stated length before it reads it, so a few bytes that claim
// gigabytes cost gigabytes. Every chunk up to the first data chunk must fit in the file (a chunk of
// odd length is followed by one pad byte).
bool ChunksFitTheFile(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    const long length = std::ftell(file);
    if (length < 12 || std::fseek(file, 12, SEEK_SET) != 0) return false;
    long at = 12;
    unsigned char header[8];
    while (at + 8 <= length && std::fread(header, 1, 8, file) == 8) {
        const uint64_t size = LittleEndian32(header + 4);
        if (uint64_t(at) + 8 + size > uint64_t(length)) return false;
        if (header[0] == 'd' && header[1] == 'a' && header[2] == 't' && header[3] == 'a') return true;
        at += 8 + long(size) + long(size & 1);
        if (std::fseek(file, at, SEEK_SET) != 0) return false;
    }
    return false;
}
}  // namespace

void LoadWavFile(const char* name, int32_t* format, void** data, int32_t* size, int32_t* frequency) {
    // freealut leaves these as they were when it fails.
    *format = 0;
    *data = nullptr;
    *size = 0;
    *frequency = 0;
    FILE* file = OpenGameFile(name, "rb");
    if (!file) return;
    if (!ChunksFitTheFile(file)) {
        std::fclose(file);
        return;
    }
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

#pragma once
// One OpenAL source with a buffer of its own, loaded once from a WAV file.
#include <cstdint>

struct SoundEffect {
    uint32_t sourceCopy;  // the game asks this source's state before restarting it
    void* sampleData;     // the WAV data, only while Load runs
    int32_t format;
    int32_t frequency;
    int32_t dataSize;
    uint32_t source;
    uint32_t buffer;

    // A missing or bad file still makes the source and an empty buffer: the effect stays silent.
    void Load(const char* path, bool loop);
    void SetPositionAndVelocity(float x, float y, float z, float vx, float vy, float vz);
    void Play();  // restarts a source that is playing
    void Stop();
    void Release();  // deletes the source, then the buffer; the names stay
};

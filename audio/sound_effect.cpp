#include "audio/sound_effect.h"

#include <AL/al.h>

#include "audio/wav_file.h"

void SoundEffect::Load(const char* path, bool loop) {
    LoadWavFile(path, &format, &sampleData, &dataSize, &frequency);
    alGenSources(1, &source);
    alGenBuffers(1, &buffer);
    // A missing or refused file leaves the buffer empty; its OpenAL error must not reach the
    // next caller that tests one (the music opens right after the effects).
    if (sampleData) {
        alBufferData(buffer, format, sampleData, dataSize, frequency);
        alGetError();
    }
    alSourcei(source, AL_BUFFER, ALint(buffer));
    UnloadWavFile(format, sampleData, dataSize, frequency);
    sampleData = nullptr;
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_MAX_GAIN, 0.8f);
    alSourcef(source, AL_MAX_DISTANCE, 8.0f);
    alSourcef(source, AL_REFERENCE_DISTANCE, 10.0f);
    sourceCopy = source;
}

void SoundEffect::SetPositionAndVelocity(float x, float y, float z, float vx, float vy, float vz) {
    alSource3f(source, AL_POSITION, x, y, z);
    alSource3f(source, AL_VELOCITY, vx, vy, vz);
}

void SoundEffect::Play() {
    alSourcePlay(source);
}

void SoundEffect::Stop() {
    alSourceStop(source);
}

void SoundEffect::Release() {
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
}

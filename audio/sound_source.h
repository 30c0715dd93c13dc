#pragma once
// One sound file played through one OpenAL source: a WAV loaded whole, or Ogg Vorbis decoded
// whole or streamed through two queued buffers.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

struct OggVorbis_File;
struct vorbis_info;

// A buffer and what it was made from; whole-file sources on the same name share it.
struct SoundBufferRecord {
    uint32_t buffer;
    std::string fileName;
    int32_t frequency;
    int32_t format;
};

// Keyed by buffer name; entries are never removed and their buffers never deleted.
extern std::map<uint32_t, SoundBufferRecord> g_soundBufferCache;

// The last record in key order whose file name matches exactly, or null.
const SoundBufferRecord* FindCachedBuffer(const std::string& fileName);

// Bytes in each of a streamed source's two buffers.
const uint32_t kStreamBufferBytes = 0x40000;

class SoundSource {
public:
    float velocity[3];
    float position[3];
    uint32_t sourceCopy;  // the music's gain is set on this name
    bool loop;            // a streamed source loops through Update, not through OpenAL
    uint32_t source;
    OggVorbis_File* decoder;
    vorbis_info* info;
    FILE* file;  // the Ogg file the decoder reads
    bool streamed;

    SoundSource();
    virtual ~SoundSource();

    // False when the file is missing, unknown or cannot be read; the source then stays silent.
    bool Open(const std::string& fileName, bool loopIt, bool stream);
    void Play();
    // Refills and requeues the processed buffers of a streamed source.
    void Update();
    void Rewind();
    // Deletes the source and the decoder; the cached buffers stay.
    void Close();

private:
    bool LoadWav(const std::string& fileName);
    bool OpenOgg(const std::string& fileName, bool stream);
    bool FillBuffer(uint32_t buffer, uint32_t bytes);
};

// The characters after the last '.', upper-cased; empty for a name without one.
std::string GetFileExtension(const std::string& name);
// True when OpenAL reports no error.
bool CheckAlError();

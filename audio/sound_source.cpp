#include "audio/sound_source.h"

#include <AL/al.h>

#include <cctype>
#include <climits>
#include <new>

#include "audio/ogg_decoder.h"
#include "audio/wav_file.h"
#include "platform/files.h"

std::map<uint32_t, SoundBufferRecord> g_soundBufferCache;

const SoundBufferRecord* FindCachedBuffer(const std::string& fileName) {
    const SoundBufferRecord* found = nullptr;
    for (const auto& entry : g_soundBufferCache)
        if (entry.second.fileName == fileName) found = &entry.second;
    return found;
}

std::string GetFileExtension(const std::string& name) {
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return std::string();
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) c = char(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

bool CheckAlError() {
    return alGetError() == AL_NO_ERROR;
}

SoundSource::SoundSource()
    : velocity{0, 0, 0}, position{0, 0, 0}, sourceCopy(0), loop(false), source(0), decoder(nullptr),
      info(nullptr), file(nullptr), streamed(false) {}

SoundSource::~SoundSource() {
    if (file) std::fclose(file);
}

bool SoundSource::Open(const std::string& fileName, bool loopIt, bool stream) {
    FILE* probe = OpenGameFile(fileName.c_str(), "rb");
    if (!probe) return false;
    std::fclose(probe);

    loop = loopIt;
    alGenSources(1, &source);
    if (!CheckAlError()) return false;
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcef(source, AL_GAIN, 0.0f);  // silent until a fade raises it
    alSourcefv(source, AL_POSITION, position);
    alSourcefv(source, AL_VELOCITY, velocity);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);

    std::string ext = GetFileExtension(fileName);
    if (ext == "WAV") return LoadWav(fileName);
    if (ext == "OGG") {
        streamed = stream;
        return OpenOgg(fileName, stream);
    }
    return false;
}

bool SoundSource::LoadWav(const std::string& fileName) {
    SoundBufferRecord record;
    if (const SoundBufferRecord* cached = FindCachedBuffer(fileName)) {
        record = *cached;
    } else {
        alGenBuffers(1, &record.buffer);
        if (!CheckAlError()) return false;
        void* data;
        int32_t size;
        LoadWavFile(fileName.c_str(), &record.format, &data, &size, &record.frequency);
        if (data) alBufferData(record.buffer, record.format, data, size, record.frequency);
        UnloadWavFile(record.format, data, size, record.frequency);
        if (!data || !CheckAlError()) {
            alDeleteBuffers(1, &record.buffer);  // never cached, so nothing else would free it
            return false;
        }
        record.fileName = fileName;
        g_soundBufferCache[record.buffer] = record;
    }
    alSourcei(source, AL_BUFFER, ALint(record.buffer));
    alSourcef(source, AL_MAX_GAIN, 0.8f);
    alSourcef(source, AL_MAX_DISTANCE, 8.0f);
    alSourcef(source, AL_REFERENCE_DISTANCE, 10.0f);
    sourceCopy = source;
    return true;
}

bool SoundSource::OpenOgg(const std::string& fileName, bool stream) {
    decoder = new OggVorbis_File();
    file = OpenGameFile(fileName.c_str(), "rb");
    if (!OpenOggDecoder(decoder, file)) {
        delete decoder;
        decoder = nullptr;
        if (file) std::fclose(file);
        file = nullptr;
        return false;
    }

    uint32_t bytes = kStreamBufferBytes;
    int bufferCount = 2;
    uint32_t cachedBuffer = 0;
    if (stream) {
        alSourcei(source, AL_LOOPING, AL_FALSE);  // Update loops the stream
    } else {
        if (const SoundBufferRecord* cached = FindCachedBuffer(fileName)) cachedBuffer = cached->buffer;
        // Room for 16-bit stereo whatever the channel count, within what one upload can take.
        ogg_int64_t frames = ov_pcm_total(decoder, -1);
        if (frames < 0) frames = 0;
        if (frames > INT_MAX / 4) frames = INT_MAX / 4;
        bytes = uint32_t(frames) * 4;
        bufferCount = 1;
    }

    info = ov_info(decoder, -1);
    SoundBufferRecord record;
    record.buffer = 0;
    record.frequency = int32_t(info->rate);
    record.format = info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    record.fileName = fileName;

    if (stream || cachedBuffer == 0) {
        for (int i = 0; i < bufferCount; ++i) {
            alGenBuffers(1, &record.buffer);
            g_soundBufferCache[record.buffer] = record;  // FillBuffer reads format and rate from here
            FillBuffer(record.buffer, bytes);
            if (stream)
                alSourceQueueBuffers(source, 1, &record.buffer);
            else
                alSourcei(source, AL_BUFFER, ALint(record.buffer));
        }
    } else {
        alSourcei(source, AL_BUFFER, ALint(cachedBuffer));
    }
    sourceCopy = source;
    return true;
}

bool SoundSource::FillBuffer(uint32_t buffer, uint32_t bytes) {
    if (bytes < 1 || !decoder) return false;
    char* pcm = new (std::nothrow) char[bytes];
    if (!pcm) return false;
    uint32_t got = 0;
    bool filled = DecodeOggPcm(decoder, pcm, bytes, &got);
    if (got > 0) {
        auto record = g_soundBufferCache.find(buffer);
        if (record != g_soundBufferCache.end())
            alBufferData(buffer, record->second.format, pcm, ALsizei(got), record->second.frequency);
        CheckAlError();
    }
    delete[] pcm;
    return filled;
}

void SoundSource::Play() {
    alSourcePlay(source);
}

void SoundSource::Update() {
    if (!streamed || !decoder) return;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (FillBuffer(buffer, kStreamBufferBytes)) {
            alSourceQueueBuffers(source, 1, &buffer);
            continue;
        }
        // The data ended: start the decoder again and keep whatever the buffer holds.
        ov_pcm_seek(decoder, 0);
        alSourceQueueBuffers(source, 1, &buffer);
        if (!loop) {
            // The rewind puts the whole queue back to pending: nothing is left to unqueue, and
            // trying would leave an OpenAL error for the next caller that tests one.
            Rewind();
            break;
        }
    }
}

void SoundSource::Rewind() {
    alSourceStop(source);
    if (decoder) ov_pcm_seek(decoder, 0);
    alSourceRewind(source);
}

void SoundSource::Close() {
    alSourceStop(source);
    if (alIsSource(source)) alDeleteSources(1, &source);
    if (decoder) {
        ov_clear(decoder);
        delete decoder;
        decoder = nullptr;
        info = nullptr;
    }
    if (file) {
        std::clearerr(file);
        std::fclose(file);
        file = nullptr;
    }
}

#include "audio/ogg_decoder.h"

#include <climits>

// A decoder can report the same error on every call; after this many in a row the data counts
// as ended, so a broken file never stalls the frame.
static const int kMaxDecodeErrorsInRow = 32;

size_t OggStreamRead(void* destination, size_t size, size_t count, void* stream) {
    if (size == 0 || count > SIZE_MAX / size) return 0;
    return std::fread(destination, 1, size * count, static_cast<FILE*>(stream));
}

int OggStreamSeek(void* stream, ogg_int64_t offset, int whence) {
    FILE* file = static_cast<FILE*>(stream);
    std::clearerr(file);
    int origin;
    switch (whence) {
        case 0: origin = SEEK_SET; break;
        case 1: origin = SEEK_CUR; break;
        case 2: origin = SEEK_END; break;
        default: return -1;
    }
    if (fseeko(file, off_t(offset), origin) != 0 || std::ferror(file)) return -1;
    return 0;
}

int OggStreamClose(void*) {
    return 0;  // the owner of the stream closes it
}

long OggStreamTell(void* stream) {
    return long(ftello(static_cast<FILE*>(stream)));
}

bool OpenOggDecoder(OggVorbis_File* decoder, FILE* stream) {
    if (!decoder || !stream) return false;
    ov_callbacks callbacks = {OggStreamRead, OggStreamSeek, OggStreamClose, OggStreamTell};
    // On failure vorbisfile has already cleared the decoder.
    if (ov_open_callbacks(stream, decoder, nullptr, 0, callbacks) < 0) return false;
    for (long link = 0; link < ov_streams(decoder); ++link) {
        vorbis_info* info = ov_info(decoder, int(link));
        if (!info || info->channels < 1 || info->channels > 2) {
            ov_clear(decoder);
            return false;
        }
    }
    return true;
}

bool DecodeOggPcm(OggVorbis_File* decoder, char* out, uint32_t bytes, uint32_t* got) {
    *got = 0;
    if (bytes > uint32_t(INT_MAX)) bytes = uint32_t(INT_MAX) & ~3u;
    long last = 0;
    int errorsInRow = 0;
    while (*got < bytes) {
        int section = 0;
        last = ov_read(decoder, out + *got, int(bytes - *got), 0, 2, 1, &section);
        if (last == 0) break;
        if (last < 0) {
            // A hole or a damaged packet: skip it, but not forever.
            if (++errorsInRow >= kMaxDecodeErrorsInRow) break;
            continue;
        }
        errorsInRow = 0;
        *got += uint32_t(last);
    }
    return last > 0;
}

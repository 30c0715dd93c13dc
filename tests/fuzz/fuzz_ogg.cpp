// Ogg Vorbis data through the game's decoder callbacks and decode loop, from memory: open,
// decode as the stream's refills do, go back to the start, decode again.
#include <cstdint>
#include <cstdio>

#include "audio/ogg_decoder.h"

// libvorbisfile itself leaks a few bytes when opening some damaged multi-link files fails
// (its header parsing keeps a list it never frees); that is the library's, not ours. The codebooks
// it keeps are allocated inside libvorbis, whose stacks unwind no further than that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so\nleak:libvorbis.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!stream) return 0;
    OggVorbis_File decoder = {};
    if (OpenOggDecoder(&decoder, stream)) {
        static char pcm[16384];
        for (int round = 0; round < 2; ++round) {
            uint32_t got = 0;
            for (int refill = 0; refill < 128 && DecodeOggPcm(&decoder, pcm, sizeof pcm, &got); ++refill) {
            }
            ov_pcm_seek(&decoder, 0);
        }
        ov_clear(&decoder);
    }
    std::fclose(stream);
    return 0;
}

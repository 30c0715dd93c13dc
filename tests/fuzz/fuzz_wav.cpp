// Any bytes as a sound file, through the game's own opener into the WAV loader: a refusal gives no
// data at all, and whatever is accepted is read to its last byte and freed.
#include <cstdint>
#include <cstdlib>

#include "audio/wav_file.h"
#include "tests/support/fuzz_scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = WriteFuzzScratchFile(data, size);
    if (!path) return 0;
    int32_t format = -1, bytes = -1, frequency = -1;
    void* samples = &format;
    LoadWavFile(path, &format, &samples, &bytes, &frequency);
    if (!samples) {
        if (format != 0 || bytes != 0 || frequency != 0) std::abort();
        return 0;
    }
    if (bytes <= 0) std::abort();
    volatile uint8_t sum = 0;
    for (int32_t i = 0; i < bytes; ++i) sum = uint8_t(sum + static_cast<const uint8_t*>(samples)[i]);
    UnloadWavFile(format, samples, bytes, frequency);
    return 0;
}

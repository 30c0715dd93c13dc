// The game's WAV path: chunks must fit the file before the loader sees it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "audio/wav_file.h"
#include "tests/support/audio_fixture.h"

namespace {
class WavFileTest : public AlTest {};

std::string U32(uint32_t v) {
    return std::string{char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}
std::string Chunk(const char* id, uint32_t declared, const std::string& body) { return id + U32(declared) + body; }

// Mono 16-bit at 22050 Hz.
std::string Format() {
    return Chunk("fmt ", 16, std::string("\x01\x00\x01\x00", 4) + U32(22050) + U32(44100) +
                                 std::string("\x02\x00\x10\x00", 4));
}
std::string Riff(const std::string& chunks) { return "RIFF" + U32(uint32_t(4 + chunks.size())) + "WAVE" + chunks; }
}  // namespace

TEST_F(WavFileTest, AChunkLongerThanTheFileIsRefusedAndFittingOnesLoad) {
    const std::string samples(8, '\x11');
    struct Case {
        const char* name;
        std::string bytes;
        int32_t size;  // 0: refused
    } cases[] = {
        {"plain", Riff(Format() + Chunk("data", 8, samples)), 8},
        {"odd chunk first, with its pad byte", Riff(Chunk("LIST", 3, std::string("abc\0", 4)) + Format() +
                                                    Chunk("data", 8, samples)), 8},
        {"bytes after the data", Riff(Format() + Chunk("data", 8, samples) + "tail"), 8},
        {"data claims 3 GB", Riff(Format() + Chunk("data", 0xC0000000u, samples)), 0},
        {"data one byte past the end", Riff(Format() + Chunk("data", 9, samples)), 0},
        {"an early chunk claims 4 GB", Riff(Chunk("junk", 0xFFFFFFF0u, "xy") + Format() + Chunk("data", 8, samples)), 0},
        {"no data chunk", Riff(Format()), 0},
        {"header only", "RIFF" + U32(4) + "WAVE", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteTestBytes("t.wav", c.bytes));
        int32_t format = -1, size = -1, frequency = -1;
        void* data = &format;
        LoadWavFile("t.wav", &format, &data, &size, &frequency);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(data != nullptr, c.size != 0);
        EXPECT_EQ(frequency, c.size ? 22050 : 0);
        UnloadWavFile(format, data, size, frequency);
    }
}

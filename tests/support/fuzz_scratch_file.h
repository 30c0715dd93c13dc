#pragma once
// One file under /tmp that a fuzz target rewrites with every input, for readers that open files by
// name; removed when the program ends.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The path of the scratch file, now holding exactly these bytes; null when it cannot be written.
inline const char* WriteFuzzScratchFile(const uint8_t* data, size_t size) {
    static char path[] = "/tmp/morvalen-fuzz-XXXXXX";
    static const int fd = mkstemp(path);
    static const bool removedAtExit = fd >= 0 && std::atexit([] { unlink(path); }) == 0;
    if (!removedAtExit) return nullptr;
    FILE* f = std::fopen(path, "wb");
    if (!f) return nullptr;
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !written) return nullptr;
    return path;
}

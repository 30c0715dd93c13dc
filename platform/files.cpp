#include "platform/files.h"

#include <cstdint>
#include <string>

FILE* OpenGameFile(const char* name, const char* mode) {
    if (!name) return nullptr;
    std::string path(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    return std::fopen(path.c_str(), mode);
}

int ReadFileInt(FILE* file) {
    unsigned char b[4];
    if (!file || std::fread(b, 1, 4, file) != 4) return -1;
    uint32_t v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return int32_t(v);
}

int WriteFileInt(int value, FILE* file) {
    uint32_t v = uint32_t(value);
    unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    if (!file || std::fwrite(b, 1, 4, file) != 4) return -1;
    return value;
}

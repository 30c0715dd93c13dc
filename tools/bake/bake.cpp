#include "tools/bake/bake.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {
struct WriterEntry {
    std::string name;
    int order;
    BakeWriterFn fn;
};
std::vector<WriterEntry>& Writers() {
    static std::vector<WriterEntry> writers;
    return writers;
}
}  // namespace

BakeWriterRegistrar::BakeWriterRegistrar(const char* name, int order, BakeWriterFn fn) {
    Writers().push_back({name, order, fn});
}

bool MakeDirs(const std::string& path) {
    std::string partial;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!partial.empty() && mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        if (i < path.size()) partial += path[i];
    }
    return true;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && !MakeDirs(path.substr(0, slash))) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return WriteFileBytes(to, bytes);
}

void ByteWriter::F32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    U32(v);
}

void ByteWriter::Raw(const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + n);
}

void ByteWriter::FixedString(const std::string& s, size_t n) {
    for (size_t i = 0; i < n; ++i) U8(i < s.size() ? uint8_t(s[i]) : 0);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bake GAME_DIR CONTENT_DIR\n");
        return 2;
    }
    BakeContext ctx{argv[1], argv[2]};
    std::vector<WriterEntry> writers = Writers();
    std::sort(writers.begin(), writers.end(), [](const WriterEntry& a, const WriterEntry& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    bool ok = true;
    for (const WriterEntry& w : writers) {
        if (!w.fn(ctx)) {
            std::fprintf(stderr, "bake: %s failed\n", w.name.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

#pragma once
// A scratch folder under /tmp, removed with everything in it when the test ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/morvalen-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();  // never fall back to a shared folder that the destructor would empty
        root_ = made;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Root() const { return root_; }
    std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

    // Writes the bytes to the relative path, making its folders; returns the full path.
    std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        const std::string full = Path(relative);
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        if (FILE* f = std::fopen(full.c_str(), "wb")) {
            if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        return full;
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(Path(relative)); }

private:
    std::string root_;
};

#pragma once
// An off-screen colour and depth target of any size (the test window is small), for drawing at the
// game's own resolution and saving what a person should look at.
#include <cstdint>
#include <string>
#include <vector>

// The bound framebuffer's RGBA pixels of that size, rows top to bottom.
std::vector<uint8_t> ReadFramebufferRows(int width, int height);
// Writes the pixels opaque as build/test-pictures/<name>.png.
void SaveTestPicture(const std::string& name, int width, int height, std::vector<uint8_t> rgba);

class PictureTarget {
public:
    // Made current with a viewport over all of it; the destructor returns to the window.
    PictureTarget(int width, int height);
    ~PictureTarget();
    PictureTarget(const PictureTarget&) = delete;
    PictureTarget& operator=(const PictureTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // RGBA, rows top to bottom.
    std::vector<uint8_t> ReadFrame() const;
    // Writes build/test-pictures/<name>.png, opaque.
    void Save(const std::string& name) const;

private:
    int width_, height_;
    uint32_t framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

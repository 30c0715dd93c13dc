#pragma once
// An off-screen frame with colour and depth, for whole-screen pictures at one pixel a screen unit
// (the test window is smaller than the game's screen). Bound for drawing and reading while it lives.
#include <cstdint>
#include <vector>

class OffscreenFrame {
public:
    // Binds the frame and sets the viewport to all of it.
    OffscreenFrame(int width, int height);
    // Back to the window's own frame.
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    bool Complete() const;
    // RGBA of every pixel, rows from the bottom as GL has them. For a picture of the frame, GlTest's
    // SaveFrame with the frame's size.
    std::vector<uint8_t> Read() const;

private:
    int width_, height_;
    uint32_t framebuffer_ = 0, color_ = 0, depth_ = 0;
};

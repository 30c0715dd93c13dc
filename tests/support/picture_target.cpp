#define GL_GLEXT_PROTOTYPES
#include "tests/support/picture_target.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <sys/stat.h>

#include "tests/support/png_writer.h"

PictureTarget::PictureTarget(int width, int height) : width_(width), height_(height) {
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glViewport(0, 0, width, height);
}

PictureTarget::~PictureTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

std::vector<uint8_t> ReadFramebufferRows(int width, int height) {
    std::vector<uint8_t> bottomUp(size_t(width) * height * 4), topDown(bottomUp.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy(bottomUp.begin() + (height - 1 - y) * row, bottomUp.begin() + (height - y) * row,
                  topDown.begin() + y * row);
    return topDown;
}

void SaveTestPicture(const std::string& name, int width, int height, std::vector<uint8_t> rgba) {
    const std::string dir = std::string(MORVALEN_BINARY_DIR) + "/test-pictures";
    mkdir(dir.c_str(), 0755);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    WritePng(dir + "/" + name + ".png", width, height, rgba);
}

std::vector<uint8_t> PictureTarget::ReadFrame() const { return ReadFramebufferRows(width_, height_); }

void PictureTarget::Save(const std::string& name) const { SaveTestPicture(name, width_, height_, ReadFrame()); }

#pragma once
// A hidden window with a real compatibility GL context for drawing tests.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class GlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static constexpr int kWidth = 256;
    static constexpr int kHeight = 256;

    // The alpha of the current GL colour.
    static float CurrentAlpha();
    // RGBA of one pixel, origin bottom-left as GL has it.
    static std::vector<uint8_t> ReadPixel(int x, int y);
    // The whole frame (of the fixture's window unless told), rows top to bottom, for a PNG.
    static std::vector<uint8_t> ReadFrame(int width = kWidth, int height = kHeight);
    // Level 0 of a 2D texture at its own size, RGBA (or one byte a texel for GL_LUMINANCE); left bound.
    static std::vector<uint8_t> TexturePixels(GLuint texture, GLenum format = GL_RGBA);
    // A uniform of g_lightProgram, looked up by the name its shaders give it; unread values stay -99.
    static std::vector<float> LightUniform(const char* name, int size);
    static int LightUniformInt(const char* name);
    // Writes the current frame as build/test-pictures/<name>.png for a person to look at.
    static void SaveFrame(const std::string& name, int width = kWidth, int height = kHeight);
    // A texture of RGB texels, rows from the bottom, sampled without blending texels; left bound.
    static GLuint NearestRgbTexture(int width, int height, const uint8_t* rgb);
    // Runs the test from the game folder, where the baked content lies.
    static void EnterGameDir();
    // From the game folder: the splash pictures, the BMP and TGA tables and both fonts, as a loading
    // phase leaves them; released again (fonts and TGA table) by ReleaseBakedPictures.
    static void LoadBakedPictures();
    static void ReleaseBakedPictures();
};

#include "render/fonts.h"

#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "render/textures.h"

uint32_t g_smallFontBase;
uint32_t g_largeFontBase;
uint8_t g_largeTextOverride = 0;
uint8_t g_largeTextWhite = 0;
float g_largeTextAlpha = 1.0f;

namespace {
constexpr int kGlyphCount = 256;
constexpr int kTextSize = 256;  // 255 characters and the terminator
TextPrintRecorder s_recorder = nullptr;

uint32_t BuildFont(double size, double advance) {
    const GLuint base = glGenLists(kGlyphCount);
    for (int g = 0; g < kGlyphCount; ++g) {
        // Cell g of the 16 x 16 sheet, rows counted from the top of the picture.
        const float s0 = float(g % 16) / 16.0f;
        const float r = float(g / 16) / 16.0f;
        const float t1 = 1.0f - r;
        const float t0 = t1 - 0.0625f;
        const float s1 = s0 + 0.0625f;
        glNewList(base + GLuint(g), GL_COMPILE);
        glBegin(GL_QUADS);
        glTexCoord2f(s0, t0);
        glVertex2d(0, 0);
        glTexCoord2f(s1, t0);
        glVertex2d(size, 0);
        glTexCoord2f(s1, t1);
        glVertex2d(size, size);
        glTexCoord2f(s0, t1);
        glVertex2d(0, size);
        glEnd();
        glTranslated(advance, 0, 0);
        glEndList();
    }
    return base;
}

// Formats the text into 256 bytes (longer texts are cut) and draws it with one font.
void DrawText(TextFont font, uint32_t base, int32_t x, int32_t y, int32_t half, float brightness,
              const float color[4], const char* format, va_list args) {
    char text[kTextSize];
    if (std::vsnprintf(text, kTextSize, format, args) < 0) text[0] = '\0';
    if (half > 1) half = 1;
    if (s_recorder) {
        TextPrint print;
        print.font = font;
        print.x = x;
        print.y = y;
        print.half = half;
        print.brightness = brightness;
        std::memcpy(print.color, color, sizeof print.color);
        print.text = text;
        s_recorder(print);
    }
    // Bytes outside 32..127 have no glyph of their own: they print as blanks.
    char glyphs[kTextSize];
    const size_t length = std::strlen(text);
    for (size_t i = 0; i <= length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        glyphs[i] = (i == length || (c >= 32 && c <= 127)) ? char(c) : ' ';
    }

    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslated(x, y, 0);
    glListBase(base - 32 + 128 * uint32_t(half));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glColor4fv(color);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, g_tgaTextures[TgaSlot::FontGlyphs].glName);
    glCallLists(GLsizei(length), GL_BYTE, glyphs);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Each stack is popped in its own matrix mode; the model-view matrix stays current.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE);
}
}  // namespace

void BuildSmallFont() { g_smallFontBase = BuildFont(18, 10); }
void BuildLargeFont() { g_largeFontBase = BuildFont(24, 18); }
void DeleteSmallFont() { glDeleteLists(g_smallFontBase, kGlyphCount); }
void DeleteLargeFont() { glDeleteLists(g_largeFontBase, kGlyphCount); }

void PrintSmallText(int32_t x, int32_t y, float brightness, int32_t half, const char* format, ...) {
    if (!format) return;
    float color[4] = {0.0f, 0.85f, 0.0f, 1.0f};
    if (brightness >= 0.71f) color[0] = color[1] = color[2] = 1.0f;
    va_list args;
    va_start(args, format);
    DrawText(TextFont::SmallFont, g_smallFontBase, x, y, half, brightness, color, format, args);
    va_end(args);
    glColor4f(1, 1, 1, 1);
}

void PrintLargeText(int32_t x, int32_t y, int32_t half, const char* format, ...) {
    if (!format) return;
    float color[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    if (g_largeTextOverride == 1) {
        color[3] = g_largeTextAlpha;
        if (g_largeTextWhite == 1) color[1] = color[2] = 1.0f;
    }
    va_list args;
    va_start(args, format);
    DrawText(TextFont::LargeFont, g_largeFontBase, x, y, half, 0.0f, color, format, args);
    va_end(args);
}

void SetTextPrintRecorder(TextPrintRecorder recorder) { s_recorder = recorder; }

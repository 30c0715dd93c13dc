#pragma once
// The two bitmap fonts cut from the glyph sheet (TGA slot FontGlyphs) and the text print.
#include <cstdint>
#include <string>

extern uint32_t g_smallFontBase;  // 256 display lists: 18 x 18 glyphs, advance 10
extern uint32_t g_largeFontBase;  // 256 display lists: 24 x 24 glyphs, advance 18

// Colour override of large text, set by the head-up display around the ammunition counts.
extern uint8_t g_largeTextOverride;  // exactly 1: alpha from g_largeTextAlpha
extern uint8_t g_largeTextWhite;     // exactly 1 with the override: white instead of red
extern float g_largeTextAlpha;

void BuildSmallFont();
void BuildLargeFont();
void DeleteSmallFont();
void DeleteLargeFont();

// The glyph halves of the font sheet: the keyboard-layout texts' glyphs and the plain ones.
const int32_t kLayoutGlyphs = 0;
const int32_t kPlainGlyphs = 1;

// Prints a formatted text with its first glyph's lower-left corner at (x, y) of the 800 x 600
// screen. Half 1 holds the plain glyphs, half 0 those of the keyboard-layout texts; above 1 is 1.
// Small text is green, white from brightness 0.71 up; large text red or the override colour.
// Afterwards the depth test is on, blending off, the blend function (GL_ONE, GL_ONE) and the
// model-view matrix current. A null format draws nothing and changes nothing.
void PrintSmallText(int32_t x, int32_t y, float brightness, int32_t half, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void PrintLargeText(int32_t x, int32_t y, int32_t half, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// What one print drew, for tests that check the exact texts of screens.
enum class TextFont : int32_t { SmallFont = 0, LargeFont = 1 };
struct TextPrint {
    TextFont font;
    int32_t x, y;
    int32_t half;       // after the clamp to 0..1 (a negative half stays as given)
    float brightness;   // the small font's argument; 0 for large text
    float color[4];     // the colour the glyphs were drawn in
    std::string text;   // the formatted text as printed
};
typedef void (*TextPrintRecorder)(const TextPrint& print);
// Every print that draws is handed to the recorder first (nullptr stops recording).
void SetTextPrintRecorder(TextPrintRecorder recorder);

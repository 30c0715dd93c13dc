#pragma once
// The mission briefings, one page a level 1..9: keyboard-layout texts of the game's data with their
// places, and the pictures beside them (frontend/page_screens.cpp draws them).
#include <cstdint>

struct BriefingPage {
    const char* title;  // large font
    int32_t titleX, titleY;
    int lineCount;
    const char* lines[14];  // small font at x 70
    int32_t lineY[14];      // a gap of 40 between two lines starts a paragraph
    int picture;            // BmpSlot
};

// The page of a level, null outside 1..9.
const BriefingPage* FindBriefingPage(int32_t level);

#pragma once
// The four save slots of the save and load screens. Nothing in the game fills them (saving and loading a
// game do nothing), so they show zeros and empty pictures.
#include <cstdint>

#include "render/textures.h"

struct SaveSlotRecord {
    int32_t field1;  // shown as the mission
    float field2;    // shown as the health
    int32_t field3;  // shown as the kills
    float field4;    // shown as the minutes played
};

enum { kSaveSlotCount = 4 };

extern SaveSlotRecord g_saveSlots[kSaveSlotCount];
// The slot a click picked on the save and load screens, 0..3.
extern int32_t g_selectedSaveSlot;
// One picture per slot, never loaded: each keeps the empty name of a TGA record.
extern TgaTexture g_saveSlotPictures[kSaveSlotCount];

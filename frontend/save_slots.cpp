#include "frontend/save_slots.h"

SaveSlotRecord g_saveSlots[kSaveSlotCount] = {};
int32_t g_selectedSaveSlot = 0;
TgaTexture g_saveSlotPictures[kSaveSlotCount];

#pragma once
// Flat pictures: TGA records, BMP textures, the three slot tables and the sky cube map.
#include <cstdint>

#include "platform/dib.h"  // BmpImage

enum class TextureFilter : int { Trilinear = 0, Linear = 1, Nearest = 2 };

// A TGA picture with its GL texture; glName is all bits set until the first successful Load.
struct TgaTexture {
    uint32_t glName;
    int32_t width;
    int32_t height;
    uint8_t* pixels;
    int32_t components;

    TgaTexture();
    ~TgaTexture();
    bool Load(const char* file, TextureFilter filter);
    void Release(bool deleteGlTexture);
    // Runs the destructor and leaves a fresh record behind; bit 0 also frees a record made with new.
    void Destroy(uint32_t flags);
};

constexpr uint32_t kNoTexture = 0xFFFFFFFFu;  // glName of a TGA record that never loaded

// Slot numbers of the three tables: the number in each texture's file name.
namespace TgaSlot {
enum : int {
    BloodParticle = 0, ImpactMark0 = 1, ImpactMark1 = 2, ImpactMark2 = 3, ImpactMark3 = 4,
    MuzzleFlash = 5, Smoke = 6, FontGlyphs = 7, BloodDecal = 8, DamageFlash0 = 8,
    DamageFlash1 = 13, DamageFlash2 = 14, DamageFlash3 = 15,
    HealthGaugeBack = 21, HealthGaugeFill = 22, HealthGaugeOver = 24,
};
}

namespace BmpSlot {
enum : int {
    RoundWonOverlay = 0, SkyBack = 1, SkyFront = 2, SkyTop = 3, SkyLeft = 4, SkyRight = 5,
    Crosshair = 6, OptionsBackground = 7, RadarDotTeam2 = 8, RadarDotTeam1 = 9, FadeOverlay = 10,
    LightHalo = 11, ButtonMask = 12, Cursor = 14, MenuBackground = 15, Button = 17, ButtonHover = 18,
    SaveFrame = 19, SaveSelection = 20, SavePicture = 21, NetworkBackground = 22,
    Radar = 23, WeaponStrip = 30, CursorMask = 49,
};
}

namespace SplashSlot {
enum : int { SplashPicture = 0, LoadingPicture = 1, FontBuildTexture = 2, Spare = 3 };
}

enum { kTgaTextureCount = 31, kBmpTextureCount = 61, kSplashTextureCount = 4 };

extern TgaTexture g_tgaTextures[kTgaTextureCount];
extern uint32_t g_bmpTextures[kBmpTextureCount];
extern uint32_t g_splashTextures[kSplashTextureCount];
extern uint32_t g_skyCubeMap;
extern TgaTexture g_materialTexture;  // scratch record for model material TGAs

BmpImage* ReadBmpImage(const char* file);
BmpImage* ReadMaterialBmpImage(const char* file);
uint32_t CreateBmpTexture(const char* file);
void LoadTgaTextureTable();
bool LoadBmpTextureTable();
bool LoadSplashTextures();
bool LoadSkyCubeMap();
void ReleaseTgaTextureTable();
// The BMP, splash and sky names end with their context: forget them, so that a table that fails to
// load in the next context holds no name of the old one.
void ForgetContextTextures();

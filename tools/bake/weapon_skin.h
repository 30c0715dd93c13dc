#pragma once
// The skin of the first-person guns: one 256 x 256 paletted picture per gun, laid out in these areas.
#include "tools/bake/mdl_shapes.h"
#include "tools/bake/mdl_writer.h"

const TexRect kSteelRect = {0, 0, 64, 64};
const TexRect kPolymerRect = {64, 0, 128, 64};
const TexRect kWoodRect = {128, 0, 192, 64};
const TexRect kBrightRect = {192, 0, 224, 32};
const TexRect kAccentRect = {224, 0, 256, 32};
const TexRect kDrabRect = {192, 32, 256, 64};
const TexRect kGloveRect = {0, 64, 64, 128};
const TexRect kFingerRect = {64, 64, 128, 96};
const TexRect kCuffRect = {64, 96, 128, 128};
const TexRect kSleeveRect = {128, 64, 256, 128};
const TexRect kBoreRect = {0, 128, 16, 144};
const TexRect kSerrationRect = {16, 128, 80, 192};
const TexRect kJacketRect = {80, 128, 208, 192};

// weapon 0..3: the sleeves and the metal's finish differ from gun to gun.
MdlWriterSkin PaintWeaponSkin(int weapon);

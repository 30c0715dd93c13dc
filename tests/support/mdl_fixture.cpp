#include "tests/support/mdl_fixture.h"

#include <cstdio>
#include <cstring>

namespace {

size_t Grow(std::vector<uint8_t>& b, size_t n) {
    size_t at = b.size();
    b.resize(at + n, 0);
    return at;
}

void WriteSkins(MdlFixture& f, std::vector<uint8_t>& file, const MdlFixtureRecipe& recipe) {
    size_t records = Grow(file, recipe.skins.size() * 80);
    size_t refs = recipe.families.empty() ? 0 : recipe.families[0].size();
    size_t table = Grow(file, recipe.families.size() * refs * 2 + 2);
    f.Put32(file, 180, int32_t(recipe.skins.size()));
    f.Put32(file, 184, int32_t(records));
    f.Put32(file, 192, int32_t(refs));
    f.Put32(file, 196, int32_t(recipe.families.size()));
    f.Put32(file, 200, int32_t(table));
    for (size_t r = 0; r < recipe.families.size(); ++r)
        for (size_t i = 0; i < refs; ++i) f.Put16(file, table + 2 * (r * refs + i), recipe.families[r][i]);
    for (size_t i = 0; i < recipe.skins.size(); ++i) {
        const MdlFixtureSkin& s = recipe.skins[i];
        size_t area = size_t(s.width) * s.height;
        size_t pixels = Grow(file, area + 768);
        for (size_t p = 0; p < area; ++p) file[pixels + p] = s.pixels.empty() ? uint8_t(p) : s.pixels[p];
        for (int c = 0; c < 768; ++c) file[pixels + area + c] = s.palette.empty() ? uint8_t(c / 3) : s.palette[c];
        f.Put32(file, records + 80 * i + 68, s.width);
        f.Put32(file, records + 80 * i + 72, s.height);
        f.Put32(file, records + 80 * i + 76, int32_t(pixels));
    }
    f.textures = records;
    f.skinTable = table;
}

}  // namespace

void MdlFixture::Put32(std::vector<uint8_t>& file, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = uint8_t(uint32_t(v) >> (8 * i));
}
void MdlFixture::Put16(std::vector<uint8_t>& file, size_t at, int v) {
    file[at] = uint8_t(v);
    file[at + 1] = uint8_t(unsigned(v) >> 8);
}
void MdlFixture::PutF(std::vector<uint8_t>& file, size_t at, float v) {
    int32_t i;
    std::memcpy(&i, &v, 4);
    Put32(file, at, i);
}

MdlFixture BuildMdlFixture(const MdlFixtureRecipe& recipe) {
    MdlFixture f;
    std::vector<uint8_t>& m = f.main;
    m.assign(244, 0);
    f.bones = Grow(m, recipe.bones.size() * 112);
    f.Put32(m, 140, int32_t(recipe.bones.size()));
    f.Put32(m, 144, int32_t(f.bones));
    for (size_t i = 0; i < recipe.bones.size(); ++i) {
        f.Put32(m, f.bones + 112 * i + 32, recipe.bones[i].parent);
        for (int c = 0; c < 6; ++c) {
            f.PutF(m, f.bones + 112 * i + 64 + 4 * c, recipe.bones[i].values[c]);
            f.PutF(m, f.bones + 112 * i + 88 + 4 * c, recipe.bones[i].scales[c]);
        }
    }
    f.sequences = Grow(m, recipe.sequences.size() * 176);
    f.Put32(m, 164, int32_t(recipe.sequences.size()));
    f.Put32(m, 168, int32_t(f.sequences));
    f.groupRecords = Grow(m, size_t(recipe.groupCount > 0 ? recipe.groupCount : 1) * 104);
    f.Put32(m, 172, recipe.groupCount);
    f.Put32(m, 176, int32_t(f.groupRecords));
    f.Put32(m, f.groupRecords + 100, 4);  // group 0's data begins 4 bytes into the file

    f.bodyPart = Grow(m, 76);
    f.subModel = Grow(m, 112);
    f.mesh = Grow(m, 20);
    f.Put32(m, 204, 1);
    f.Put32(m, 208, int32_t(f.bodyPart));
    f.Put32(m, f.bodyPart + 64, 1);
    f.Put32(m, f.bodyPart + 72, int32_t(f.subModel));
    f.Put32(m, f.subModel + 72, 1);
    f.Put32(m, f.subModel + 76, int32_t(f.mesh));
    const std::vector<MdlFixtureRecipe::Point>* lists[2] = {&recipe.vertices, &recipe.normals};
    for (int l = 0; l < 2; ++l) {
        size_t boneBytes = Grow(m, lists[l]->size());
        size_t data = Grow(m, lists[l]->size() * 12);
        if (l == 0) f.vertexBones = boneBytes;
        f.Put32(m, f.subModel + (l ? 92 : 80), int32_t(lists[l]->size()));
        f.Put32(m, f.subModel + (l ? 96 : 84), int32_t(boneBytes));
        f.Put32(m, f.subModel + (l ? 100 : 88), int32_t(data));
        for (size_t i = 0; i < lists[l]->size(); ++i) {
            const MdlFixtureRecipe::Point& p = (*lists[l])[i];
            m[boneBytes + i] = uint8_t(p.bone);
            f.PutF(m, data + 12 * i, p.x);
            f.PutF(m, data + 12 * i + 4, p.y);
            f.PutF(m, data + 12 * i + 8, p.z);
        }
    }
    f.commands = Grow(m, recipe.commands.size() * 2);
    for (size_t i = 0; i < recipe.commands.size(); ++i) f.Put16(m, f.commands + 2 * i, recipe.commands[i]);
    f.Put32(m, f.mesh + 4, int32_t(f.commands));
    f.Put32(m, f.mesh + 8, recipe.skinRef);

    if (recipe.ownSkins) {
        WriteSkins(f, m, recipe);
    } else {
        f.companion.assign(244, 0);
        WriteSkins(f, f.companion, recipe);
        f.Put32(m, 196, recipe.mainFamilies < 0 ? 0 : recipe.mainFamilies);
    }

    // Animation last, each channel's runs right after its block, so that a read past a channel's
    // last run in the last sequence would leave the file.
    for (size_t s = 0; s < recipe.sequences.size(); ++s) {
        const MdlFixtureSequence& q = recipe.sequences[s];
        size_t r = f.sequences + 176 * s;
        f.PutF(m, r + 32, q.fps);
        f.Put32(m, r + 56, q.frames);
        f.Put32(m, r + 68, q.motionFlags);
        f.Put32(m, r + 72, q.motionBone);
        f.Put32(m, r + 156, q.group);
        std::vector<uint8_t>& file = q.group == 0 ? m : f.groups[q.group];
        if (file.empty()) file.assign(8, 0);
        size_t block = Grow(file, recipe.bones.size() * 12);
        f.Put32(m, r + 124, int32_t(q.group == 0 ? block - 4 : block));
        for (const auto& ch : q.channels) {
            size_t runs = Grow(file, ch.second.size() * 2);
            size_t record = block + 12 * size_t(ch.first.first);
            f.Put16(file, record + 2 * ch.first.second, int(runs - record));
            for (size_t w = 0; w < ch.second.size(); ++w) f.Put16(file, runs + 2 * w, ch.second[w]);
        }
    }
    return f;
}

static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

std::string MdlFixture::WriteTo(const std::string& dir, const std::string& name) const {
    std::string path = dir + "/" + name + ".mdl";
    WriteBytes(path, main);
    if (!companion.empty()) WriteBytes(dir + "/" + name + "T.mdl", companion);
    for (const auto& g : groups) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%02d.mdl", g.first);
        WriteBytes(dir + "/" + name + suffix, g.second);
    }
    return path;
}

// Checks a model's files before anything else reads them, so that posing and drawing can
// follow every offset without further tests.
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "render/mdl_format.h"
#include "render/mdl_model.h"

namespace {

std::string Format(const char* fmt, long long a = 0, long long b = 0, long long c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, fmt, a, b, c);
    return text;
}

bool Fits(size_t size, int64_t offset, int64_t length) {
    return offset >= 0 && length >= 0 && uint64_t(offset) + uint64_t(length) <= size;
}

enum RunFault : uint8_t { kPastEnd, kTotalZero, kValidZero };

// For every byte position of one file: how many frames the chain of runs starting there
// covers before it meets a bad run or the end of the file, and what stopped it. Built
// back to front in one pass, so a file whose channels share runs costs no more to check.
struct RunCover {
    std::vector<int32_t> frames;
    std::vector<uint8_t> fault;

    void Build(const uint8_t* data, size_t size) {
        frames.assign(size + 1, 0);
        fault.assign(size + 1, kPastEnd);
        for (size_t p = size; p-- > 0;) {
            if (p + 2 > size) continue;
            int valid = data[p], total = data[p + 1];
            if (total == 0) { fault[p] = kTotalZero; continue; }
            if (valid == 0) { fault[p] = kValidZero; continue; }
            size_t next = p + 2 + 2 * size_t(valid);
            if (next > size) continue;
            int64_t sum = int64_t(total) + frames[next];
            frames[p] = int32_t(sum > INT32_MAX ? INT32_MAX : sum);
            fault[p] = fault[next];
        }
    }
};

const char* FaultText(uint8_t fault) {
    switch (fault) {
        case kTotalZero: return "meets a run with a total of 0";
        case kValidZero: return "meets a run with no values";
        default: return "runs past the end of the file";
    }
}

struct Checker {
    const MdlFileSet& f;
    RunCover covers[kMdlMaxGroups];
    bool built[kMdlMaxGroups] = {};
    int boneCount = 0;
    std::string error;

    explicit Checker(const MdlFileSet& files) : f(files) {}

    bool Fail(const char* file, const std::string& what) {
        error = std::string(file) + ": " + what;
        return false;
    }

    const uint8_t* GroupData(int g) const { return g == 0 ? f.main : f.groups[g]; }
    size_t GroupSize(int g) const { return g == 0 ? f.mainSize : f.groupSizes[g]; }
    const char* GroupName(int g) const { return g == 0 ? f.mainName : f.groupNames[g]; }

    bool Bones() {
        const uint8_t* m = f.main;
        int32_t offset = MdlI32(m + kMdlBoneOffset);
        if (!Fits(f.mainSize, offset, int64_t(boneCount) * kMdlBoneSize))
            return Fail(f.mainName, "bone records lie outside the file");
        for (int i = 0; i < boneCount; ++i) {
            int32_t parent = MdlI32(m + offset + i * kMdlBoneSize + kMdlBoneParent);
            if (parent != -1 && (parent < 0 || parent >= i))
                return Fail(f.mainName, Format("bone %lld has parent %lld, not -1 or an earlier bone", i, parent));
        }
        return true;
    }

    bool Channel(int sequence, int group, int64_t bonePos, int bone, int c, int frames) {
        const uint8_t* data = GroupData(group);
        size_t size = GroupSize(group);
        int offset = MdlU16(data + bonePos + 2 * c);
        if (offset == 0) return true;
        if (!built[group]) {
            covers[group].Build(data, size);
            built[group] = true;
        }
        size_t start = size_t(bonePos) + size_t(offset);
        if (start >= size) start = size;
        if (covers[group].frames[start] >= frames) return true;
        return Fail(GroupName(group), Format("sequence %lld, bone %lld, channel %lld: ", sequence, bone, c) +
                                          Format("before frame %lld the channel ", covers[group].frames[start]) +
                                          FaultText(covers[group].fault[start]));
    }

    bool Sequences() {
        const uint8_t* m = f.main;
        int32_t count = MdlI32(m + kMdlSequenceCount), offset = MdlI32(m + kMdlSequenceOffset);
        int32_t groupCount = MdlI32(m + kMdlGroupCount), groupOffset = MdlI32(m + kMdlGroupOffset);
        if (!Fits(f.mainSize, offset, int64_t(count) * kMdlSequenceSize))
            return Fail(f.mainName, "sequence records lie outside the file");
        if (!Fits(f.mainSize, groupOffset, int64_t(groupCount) * kMdlGroupSize))
            return Fail(f.mainName, "sequence-group records lie outside the file");
        for (int i = 0; i < count; ++i) {
            const uint8_t* s = m + offset + int64_t(i) * kMdlSequenceSize;
            float fps = MdlF32(s + kMdlSequenceFps);
            if (!(fps > 0) || !std::isfinite(fps))
                return Fail(f.mainName, Format("sequence %lld has a frame rate that is not a positive number", i));
            int32_t group = MdlI32(s + kMdlSequenceGroup);
            if (group < 0 || group >= groupCount)
                return Fail(f.mainName, Format("sequence %lld lies in group %lld of %lld", i, group, groupCount));
            if (MdlI32(s + kMdlSequenceMotionFlags) & 7) {
                int32_t bone = MdlI32(s + kMdlSequenceMotionBone);
                if (bone < 0 || bone >= boneCount)
                    return Fail(f.mainName, Format("sequence %lld moves bone %lld of %lld", i, bone, boneCount));
            }
            int64_t block = MdlI32(s + kMdlSequenceAnimation);
            if (group == 0) block += MdlI32(m + groupOffset + kMdlGroupData);
            if (!Fits(GroupSize(group), block, int64_t(boneCount) * kMdlAnimationRecordSize))
                return Fail(GroupName(group), Format("the animation of sequence %lld lies outside the file", i));
            int32_t frameCount = MdlI32(s + kMdlSequenceFrames);
            int needed = frameCount > 1 ? frameCount : 1;  // frame 0 is posed whatever the count
            for (int b = 0; b < boneCount; ++b)
                for (int c = 0; c < 6; ++c)
                    if (!Channel(i, group, block + int64_t(b) * kMdlAnimationRecordSize, b, c, needed)) return false;
        }
        return true;
    }

    // The texture file's records, pixels and skin table; meshes are checked against them later.
    bool Textures() {
        const uint8_t* t = f.texture;
        if (t != f.main && f.textureSize < size_t(kMdlHeaderSize))
            return Fail(f.textureName, Format("the file is shorter than its header (%lld bytes)", kMdlHeaderSize));
        int32_t count = MdlI32(t + kMdlTextureCount), offset = MdlI32(t + kMdlTextureOffset);
        if (count < 0) return Fail(f.textureName, Format("texture count %lld", count));
        if (!Fits(f.textureSize, offset, int64_t(count) * kMdlTextureSize))
            return Fail(f.textureName, "texture records lie outside the file");
        if (offset != 0) {
            for (int i = 0; i < count; ++i) {
                const uint8_t* r = t + offset + int64_t(i) * kMdlTextureSize;
                int32_t w = MdlI32(r + kMdlTextureWidth), h = MdlI32(r + kMdlTextureHeight);
                if (w <= 0 || h <= 0) return Fail(f.textureName, Format("skin %lld is %lldx%lld pixels", i, w, h));
                if (!Fits(f.textureSize, MdlI32(r + kMdlTexturePixels), int64_t(w) * h + kMdlPaletteSize))
                    return Fail(f.textureName, Format("the pixels of skin %lld lie outside the file", i));
            }
        }
        int32_t refs = MdlI32(t + kMdlSkinRefCount), families = MdlI32(t + kMdlSkinFamilyCount);
        int32_t skins = MdlI32(t + kMdlSkinOffset);
        if (refs < 0 || families < 0)
            return Fail(f.textureName, Format("skin table of %lld families of %lld entries", families, refs));
        if (!Fits(f.textureSize, skins, int64_t(refs) * families * 2))
            return Fail(f.textureName, "the skin table lies outside the file");
        for (int64_t i = 0; i < int64_t(refs) * families; ++i) {
            int entry = MdlI16(t + skins + 2 * i);
            if (entry < 0 || entry >= count)
                return Fail(f.textureName, Format("skin-table entry %lld names texture %lld of %lld", i, entry, count));
        }
        return true;
    }

    bool Commands(int part, int mesh, int64_t pos, int vertices, int normals) {
        for (;;) {
            if (!Fits(f.mainSize, pos, 2))
                return Fail(f.mainName, Format("the commands of body part %lld, mesh %lld run past the end", part, mesh));
            int n = MdlI16(f.main + pos);
            if (n == 0) return true;
            int count = n < 0 ? -n : n;
            pos += 2;
            if (!Fits(f.mainSize, pos, int64_t(count) * 8))
                return Fail(f.mainName, Format("the commands of body part %lld, mesh %lld run past the end", part, mesh));
            for (int i = 0; i < count; ++i, pos += 8) {
                int v = MdlI16(f.main + pos), nm = MdlI16(f.main + pos + 2);
                if (v < 0 || v >= vertices)
                    return Fail(f.mainName, Format("body part %lld draws vertex %lld of %lld", part, v, vertices));
                if (nm < 0 || nm >= normals)
                    return Fail(f.mainName, Format("body part %lld draws normal %lld of %lld", part, nm, normals));
            }
        }
    }

    bool BoneList(int part, int32_t offset, int count, const char* what) {
        if (!Fits(f.mainSize, offset, count))
            return Fail(f.mainName, Format("body part %lld: its ", part) + what + " bones lie outside the file");
        for (int i = 0; i < count; ++i)
            if (f.main[offset + i] >= boneCount)
                return Fail(f.mainName, Format("body part %lld: ", part) + what +
                                            Format(" %lld follows bone %lld of %lld", i, f.main[offset + i], boneCount));
        return true;
    }

    bool BodyParts() {
        const uint8_t* m = f.main;
        int32_t count = MdlI32(m + kMdlBodyPartCount), offset = MdlI32(m + kMdlBodyPartOffset);
        if (count < 0 || !Fits(f.mainSize, offset, int64_t(count) * kMdlBodyPartSize))
            return Fail(f.mainName, "body-part records lie outside the file");
        const uint8_t* t = f.texture;
        int32_t refs = MdlI32(t + kMdlSkinRefCount), families = MdlI32(t + kMdlSkinFamilyCount);
        for (int p = 0; p < count; ++p) {
            const uint8_t* bp = m + offset + int64_t(p) * kMdlBodyPartSize;
            if (MdlI32(bp + kMdlBodyPartSubModelCount) < 1)
                return Fail(f.mainName, Format("body part %lld has no sub-models", p));
            int32_t sub = MdlI32(bp + kMdlBodyPartSubModelOffset);
            if (!Fits(f.mainSize, sub, kMdlSubModelSize))
                return Fail(f.mainName, Format("the sub-model of body part %lld lies outside the file", p));
            const uint8_t* sm = m + sub;
            int32_t vertices = MdlI32(sm + kMdlSubModelVertexCount), normals = MdlI32(sm + kMdlSubModelNormalCount);
            if (vertices < 0 || vertices > kMdlMaxVertices)
                return Fail(f.mainName, Format("body part %lld has %lld vertices (at most %lld)", p, vertices, kMdlMaxVertices));
            if (normals < 0 || normals > kMdlMaxVertices)
                return Fail(f.mainName, Format("body part %lld has %lld normals (at most %lld)", p, normals, kMdlMaxVertices));
            if (!BoneList(p, MdlI32(sm + kMdlSubModelVertexBones), vertices, "vertex")) return false;
            if (!BoneList(p, MdlI32(sm + kMdlSubModelNormalBones), normals, "normal")) return false;
            if (!Fits(f.mainSize, MdlI32(sm + kMdlSubModelVertices), int64_t(vertices) * 12))
                return Fail(f.mainName, Format("the vertices of body part %lld lie outside the file", p));
            if (!Fits(f.mainSize, MdlI32(sm + kMdlSubModelNormals), int64_t(normals) * 12))
                return Fail(f.mainName, Format("the normals of body part %lld lie outside the file", p));
            int32_t meshes = MdlI32(sm + kMdlSubModelMeshCount), meshOffset = MdlI32(sm + kMdlSubModelMeshOffset);
            if (meshes < 0 || !Fits(f.mainSize, meshOffset, int64_t(meshes) * kMdlMeshSize))
                return Fail(f.mainName, Format("the meshes of body part %lld lie outside the file", p));
            if (meshes > 0 && families < 1) return Fail(f.textureName, "the skin table has no families");
            for (int i = 0; i < meshes; ++i) {
                const uint8_t* mesh = m + meshOffset + int64_t(i) * kMdlMeshSize;
                int32_t ref = MdlI32(mesh + kMdlMeshSkinRef);
                if (ref < 0 || ref >= refs)
                    return Fail(f.mainName, Format("body part %lld, mesh %lld uses skin reference %lld", p, i, ref) +
                                                Format(" of %lld", refs));
                if (!Commands(p, i, MdlI32(mesh + kMdlMeshCommands), vertices, normals)) return false;
            }
        }
        return true;
    }
};

}  // namespace

std::string CheckMdlHeader(const char* name, const uint8_t* data, size_t size) {
    std::string where = std::string(name) + ": ";
    if (!data || size < size_t(kMdlHeaderSize))
        return where + Format("the file is shorter than its header (%lld bytes)", kMdlHeaderSize);
    int32_t bones = MdlI32(data + kMdlBoneCount);
    if (bones < 0 || bones > kMdlMaxBones) return where + Format("%lld bones (at most %lld)", bones, kMdlMaxBones);
    int32_t sequences = MdlI32(data + kMdlSequenceCount);
    if (sequences < 1) return where + Format("%lld sequences", sequences);
    int32_t groups = MdlI32(data + kMdlGroupCount);
    if (groups < 1 || groups > kMdlMaxGroups)
        return where + Format("%lld sequence groups (1 to %lld)", groups, kMdlMaxGroups);
    int32_t textures = MdlI32(data + kMdlTextureCount);
    if (textures < 0) return where + Format("texture count %lld", textures);
    return std::string();
}

std::string CheckMdlFiles(const MdlFileSet& files) {
    std::string header = CheckMdlHeader(files.mainName, files.main, files.mainSize);
    if (!header.empty()) return header;
    Checker check(files);
    for (int g = 1; g < MdlI32(files.main + kMdlGroupCount); ++g)
        if (!files.groups[g]) return files.groupNames[g] + std::string(": the file is missing");
    check.boneCount = MdlI32(files.main + kMdlBoneCount);
    if (!files.texture) return std::string(files.textureName) + ": the file is missing";
    if (check.Bones() && check.Sequences() && check.Textures() && check.BodyParts()) return std::string();
    return check.error;
}

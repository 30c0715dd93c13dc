#include "tools/bake/mdl_writer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "tools/bake/bake.h"

namespace {

// Where the game reads each field (bytes from the start of the file or record).
const size_t kHeaderBytes = 244;
const size_t kBoneBytes = 112, kSequenceBytes = 176, kGroupBytes = 104, kBodyPartBytes = 76;
const size_t kSubModelBytes = 112, kMeshBytes = 20, kTextureBytes = 80;

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
void PutF(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    Put32(b, at, v);
}
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
size_t Reserve(std::vector<uint8_t>& b, size_t n) {
    while (b.size() % 4) b.push_back(0);
    size_t at = b.size();
    b.resize(at + n, 0);
    return at;
}

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

MdlWriterTransform FromEuler(const float rotation[3], const float position[3]) {
    double cx = std::cos(rotation[0]), sx = std::sin(rotation[0]);
    double cy = std::cos(rotation[1]), sy = std::sin(rotation[1]);
    double cz = std::cos(rotation[2]), sz = std::sin(rotation[2]);
    // Rz * Ry * Rx, the order in which the game turns Euler angles into rotations
    MdlWriterTransform a;
    a.m[0][0] = cz * cy; a.m[0][1] = cz * sy * sx - sz * cx; a.m[0][2] = cz * sy * cx + sz * sx;
    a.m[1][0] = sz * cy; a.m[1][1] = sz * sy * sx + cz * cx; a.m[1][2] = sz * sy * cx - cz * sx;
    a.m[2][0] = -sy;     a.m[2][1] = cy * sx;                a.m[2][2] = cy * cx;
    for (int i = 0; i < 3; ++i) a.m[i][3] = position[i];
    return a;
}

MdlWriterTransform Compose(const MdlWriterTransform& a, const MdlWriterTransform& b) {  // b first, then a
    MdlWriterTransform r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        r.m[i][3] += a.m[i][3];
    }
    return r;
}

bool PowerOfTwo(int v) { return v > 0 && v <= 256 && (v & (v - 1)) == 0; }

bool CheckSkins(const std::vector<MdlWriterSkin>& skins, const std::vector<std::vector<int>>& families,
                std::string* error) {
    for (size_t i = 0; i < skins.size(); ++i) {
        const MdlWriterSkin& s = skins[i];
        if (!PowerOfTwo(s.width) || !PowerOfTwo(s.height))
            return Fail(error, "skin " + std::to_string(i) + " is not a power-of-two size up to 256");
        if (s.pixels.size() != size_t(s.width) * s.height || s.palette.size() != 768)
            return Fail(error, "skin " + std::to_string(i) + " has the wrong amount of data");
    }
    for (const std::vector<int>& row : families) {
        if (row.size() != families[0].size()) return Fail(error, "skin families of different lengths");
        for (int t : row)
            if (t < 0 || size_t(t) >= skins.size()) return Fail(error, "skin family names a missing skin");
    }
    return true;
}

// Textures, pixels and skin table at the end of the file; fills the header's texture fields.
void AppendSkins(const std::vector<MdlWriterSkin>& skins, const std::vector<std::vector<int>>& families,
                 std::vector<uint8_t>& b) {
    size_t refs = families.empty() ? 0 : families[0].size();
    size_t records = Reserve(b, skins.size() * kTextureBytes);
    size_t table = Reserve(b, families.size() * refs * 2);
    Put32(b, 180, uint32_t(skins.size()));
    Put32(b, 184, skins.empty() ? 0 : uint32_t(records));
    Put32(b, 192, uint32_t(refs));
    Put32(b, 196, uint32_t(families.size()));
    Put32(b, 200, uint32_t(table));
    for (size_t f = 0; f < families.size(); ++f)
        for (size_t r = 0; r < refs; ++r) Put16(b, table + 2 * (f * refs + r), uint32_t(families[f][r]));
    for (size_t i = 0; i < skins.size(); ++i) {
        const MdlWriterSkin& s = skins[i];
        size_t pixels = Reserve(b, s.pixels.size() + 768);
        std::memcpy(&b[pixels], s.pixels.data(), s.pixels.size());
        std::memcpy(&b[pixels + s.pixels.size()], s.palette.data(), 768);
        size_t r = records + i * kTextureBytes;
        Put32(b, r + 68, uint32_t(s.width));
        Put32(b, r + 72, uint32_t(s.height));
        Put32(b, r + 76, uint32_t(pixels));
    }
}

// Runs of one channel: each holds `valid` values and repeats the last for the rest of its
// `total` frames; one more run repeating the last value closes the channel.
void EncodeRuns(const std::vector<int>& values, std::vector<uint16_t>& words) {
    size_t f = 0, n = values.size();
    while (f < n) {
        size_t valid = 1, total = 1;
        while (f + total < n && total < 255) {
            if (values[f + total] == values[f + total - 1]) {
                ++total;
            } else if (total > valid) {
                break;  // repeats only at the end of a run
            } else {
                ++valid;
                ++total;
            }
        }
        words.push_back(uint16_t(valid | total << 8));
        for (size_t i = 0; i < valid; ++i) words.push_back(uint16_t(int16_t(values[f + i])));
        f += total;
    }
    words.push_back(uint16_t(1 | 1 << 8));
    words.push_back(uint16_t(int16_t(values.back())));
}

float PoseValue(const MdlWriterBonePose& p, int c) { return c < 3 ? p.position[c] : p.rotation[c - 3]; }
float BindValue(const MdlWriterBone& b, int c) { return c < 3 ? b.position[c] : b.rotation[c - 3]; }

bool CheckModel(const MdlWriterModel& model, std::string* error) {
    const size_t bones = model.bones.size();
    if (bones == 0 || bones > 128) return Fail(error, "1 to 128 bones");
    for (size_t i = 0; i < bones; ++i)
        if (model.bones[i].parent < -1 || model.bones[i].parent >= int(i))
            return Fail(error, "bone " + std::to_string(i) + " does not follow its parent");
    if (model.sequences.empty()) return Fail(error, "no sequences");
    for (size_t i = 0; i < model.sequences.size(); ++i) {
        const MdlWriterSequence& s = model.sequences[i];
        std::string name = "sequence " + std::to_string(i);
        if (!(s.fps > 0) || s.frames.empty()) return Fail(error, name + " has no frames or no frame rate");
        for (const MdlWriterFrame& f : s.frames)
            if (f.size() != bones) return Fail(error, name + " has a frame without every bone");
        if (s.loop) {
            for (size_t b = 0; b < bones; ++b)
                for (int c = 0; c < 6; ++c)
                    if (std::fabs(PoseValue(s.frames.front()[b], c) - PoseValue(s.frames.back()[b], c)) > 1e-4f)
                        return Fail(error, name + " loops but its last frame is not its first");
        }
    }
    if (model.bodyParts.empty()) return Fail(error, "no body parts");
    for (const MdlWriterSubModel& sm : model.bodyParts) {
        if (sm.vertices.size() > 2048 || sm.normals.size() > 2048) return Fail(error, "over 2048 vertices or normals");
        for (const std::vector<MdlWriterPoint>* list : {&sm.vertices, &sm.normals})
            for (const MdlWriterPoint& p : *list)
                if (p.bone < 0 || size_t(p.bone) >= bones) return Fail(error, "a point without a bone");
        for (const MdlWriterMesh& mesh : sm.meshes) {
            if (mesh.skinRef < 0) return Fail(error, "a mesh without a skin");
            for (const MdlWriterCommand& c : mesh.commands) {
                if (c.corners.size() < 3 || c.corners.size() > 32767) return Fail(error, "a strip of under 3 corners");
                for (const MdlWriterCorner& k : c.corners)
                    if (k.vertex < 0 || size_t(k.vertex) >= sm.vertices.size() || k.normal < 0 ||
                        size_t(k.normal) >= sm.normals.size())
                        return Fail(error, "a corner names a missing vertex or normal");
                // Clockwise seen from outside: the corners' winding normal points against their normals.
                const float* a = sm.vertices[c.corners[0].vertex].p;
                const float* b = sm.vertices[c.corners[1].vertex].p;
                const float* d = sm.vertices[c.corners[2].vertex].p;
                double u[3], v[3], w[3] = {0, 0, 0};
                for (int i = 0; i < 3; ++i) {
                    u[i] = b[i] - a[i];
                    v[i] = d[i] - a[i];
                    for (int k = 0; k < 3; ++k) w[i] += sm.normals[c.corners[k].normal].p[i];
                }
                double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
                if (n[0] * w[0] + n[1] * w[1] + n[2] * w[2] >= 0)
                    return Fail(error, "command " + std::to_string(&c - mesh.commands.data()) +
                                           " starts counter-clockwise seen from outside");
            }
        }
    }
    int refs = model.families.empty() ? 0 : int(model.families[0].size());
    for (const MdlWriterSubModel& sm : model.bodyParts)
        for (const MdlWriterMesh& mesh : sm.meshes)
            if (!model.skins.empty() && mesh.skinRef >= refs) return Fail(error, "a mesh names a missing skin");
    return CheckSkins(model.skins, model.families, error);
}

}  // namespace

std::vector<MdlWriterTransform> MdlWriterBoneTransforms(const std::vector<MdlWriterBone>& bones,
                                                        const MdlWriterFrame* frame) {
    std::vector<MdlWriterTransform> out(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const float* rotation = frame ? (*frame)[i].rotation : bones[i].rotation;
        const float* position = frame ? (*frame)[i].position : bones[i].position;
        MdlWriterTransform local = FromEuler(rotation, position);
        out[i] = bones[i].parent < 0 ? local : Compose(out[bones[i].parent], local);
    }
    return out;
}

void MdlWriterToModel(const MdlWriterTransform& t, const float local[3], bool point, float out[3]) {
    for (int i = 0; i < 3; ++i)
        out[i] = float(t.m[i][0] * local[0] + t.m[i][1] * local[1] + t.m[i][2] * local[2] + (point ? t.m[i][3] : 0));
}

void MdlWriterToLocal(const MdlWriterTransform& t, const float model[3], bool point, float out[3]) {
    double d[3];
    for (int i = 0; i < 3; ++i) d[i] = model[i] - (point ? t.m[i][3] : 0.0);
    for (int j = 0; j < 3; ++j) out[j] = float(t.m[0][j] * d[0] + t.m[1][j] * d[1] + t.m[2][j] * d[2]);
}

bool BuildMdl(const MdlWriterModel& model, std::vector<uint8_t>& out, std::string* error) {
    if (!CheckModel(model, error)) return false;
    const size_t boneCount = model.bones.size();
    std::vector<uint8_t> b(kHeaderBytes, 0);

    // Bind pose: model-space transform of every bone, parents first.
    std::vector<MdlWriterTransform> bind = MdlWriterBoneTransforms(model.bones, nullptr);

    // Channel scales: the widest swing from the bind value over all sequences fills the i16 range.
    std::vector<float> scales(boneCount * 6, 1.0f / 32000);
    for (size_t i = 0; i < boneCount; ++i)
        for (int c = 0; c < 6; ++c) {
            float widest = 0;
            for (const MdlWriterSequence& s : model.sequences)
                for (const MdlWriterFrame& f : s.frames)
                    widest = std::fmax(widest, std::fabs(PoseValue(f[i], c) - BindValue(model.bones[i], c)));
            if (widest > 0) scales[i * 6 + c] = widest / 32000;
        }

    size_t bones = Reserve(b, boneCount * kBoneBytes);
    Put32(b, 140, uint32_t(boneCount));
    Put32(b, 144, uint32_t(bones));
    for (size_t i = 0; i < boneCount; ++i) {
        size_t r = bones + i * kBoneBytes;
        Put32(b, r + 32, uint32_t(model.bones[i].parent));
        for (int c = 0; c < 6; ++c) {
            PutF(b, r + 64 + 4 * c, BindValue(model.bones[i], c));
            PutF(b, r + 88 + 4 * c, scales[i * 6 + c]);
        }
    }

    size_t sequences = Reserve(b, model.sequences.size() * kSequenceBytes);
    Put32(b, 164, uint32_t(model.sequences.size()));
    Put32(b, 168, uint32_t(sequences));
    size_t group = Reserve(b, kGroupBytes);  // one group, data offset 0: animation offsets are absolute
    Put32(b, 172, 1);
    Put32(b, 176, uint32_t(group));

    for (size_t si = 0; si < model.sequences.size(); ++si) {
        const MdlWriterSequence& s = model.sequences[si];
        size_t r = sequences + si * kSequenceBytes;
        PutF(b, r + 32, s.fps);
        Put32(b, r + 56, uint32_t(s.frames.size()));
        size_t block = Reserve(b, boneCount * 12);
        Put32(b, r + 124, uint32_t(block));
        for (size_t i = 0; i < boneCount; ++i) {
            for (int c = 0; c < 6; ++c) {
                float bindValue = BindValue(model.bones[i], c), scale = scales[i * 6 + c];
                std::vector<int> raw;
                bool moves = false;
                for (const MdlWriterFrame& f : s.frames) {
                    long v = std::lround((PoseValue(f[i], c) - bindValue) / scale);
                    v = v > 32767 ? 32767 : v < -32767 ? -32767 : v;
                    raw.push_back(int(v));
                    moves = moves || v != 0;
                }
                if (!moves) continue;  // offset 0: the bind value throughout
                std::vector<uint16_t> words;
                EncodeRuns(raw, words);
                size_t runs = Reserve(b, words.size() * 2);
                size_t offset = runs - (block + i * 12);
                if (offset > 65535) return Fail(error, "animation channel too far from its bone record");
                Put16(b, block + i * 12 + 2 * c, uint32_t(offset));
                for (size_t w = 0; w < words.size(); ++w) Put16(b, runs + 2 * w, words[w]);
            }
        }
    }

    size_t parts = Reserve(b, model.bodyParts.size() * kBodyPartBytes);
    Put32(b, 204, uint32_t(model.bodyParts.size()));
    Put32(b, 208, uint32_t(parts));
    for (size_t p = 0; p < model.bodyParts.size(); ++p) {
        const MdlWriterSubModel& sm = model.bodyParts[p];
        size_t sub = Reserve(b, kSubModelBytes);
        Put32(b, parts + p * kBodyPartBytes + 64, 1);
        Put32(b, parts + p * kBodyPartBytes + 68, 1);
        Put32(b, parts + p * kBodyPartBytes + 72, uint32_t(sub));

        const std::vector<MdlWriterPoint>* lists[2] = {&sm.vertices, &sm.normals};
        for (int l = 0; l < 2; ++l) {
            const std::vector<MdlWriterPoint>& list = *lists[l];
            size_t boneBytes = Reserve(b, list.size());
            size_t data = Reserve(b, list.size() * 12);
            Put32(b, sub + (l ? 92 : 80), uint32_t(list.size()));
            Put32(b, sub + (l ? 96 : 84), uint32_t(boneBytes));
            Put32(b, sub + (l ? 100 : 88), uint32_t(data));
            for (size_t i = 0; i < list.size(); ++i) {
                b[boneBytes + i] = uint8_t(list[i].bone);
                float local[3];
                MdlWriterToLocal(bind[list[i].bone], list[i].p, l == 0, local);
                for (int k = 0; k < 3; ++k) PutF(b, data + 12 * i + 4 * k, local[k]);
            }
        }

        size_t meshes = Reserve(b, sm.meshes.size() * kMeshBytes);
        Put32(b, sub + 72, uint32_t(sm.meshes.size()));
        Put32(b, sub + 76, uint32_t(meshes));
        for (size_t m = 0; m < sm.meshes.size(); ++m) {
            const MdlWriterMesh& mesh = sm.meshes[m];
            size_t words = 1;
            for (const MdlWriterCommand& c : mesh.commands) words += 1 + 4 * c.corners.size();
            size_t commands = Reserve(b, words * 2);
            Put32(b, meshes + m * kMeshBytes + 4, uint32_t(commands));
            Put32(b, meshes + m * kMeshBytes + 8, uint32_t(mesh.skinRef));
            size_t at = commands;
            for (const MdlWriterCommand& c : mesh.commands) {
                int n = int(c.corners.size());
                Put16(b, at, uint32_t(c.fan ? -n : n));
                at += 2;
                for (const MdlWriterCorner& k : c.corners) {
                    Put16(b, at, uint32_t(k.vertex));
                    Put16(b, at + 2, uint32_t(k.normal));
                    Put16(b, at + 4, uint32_t(k.s));
                    Put16(b, at + 6, uint32_t(k.t));
                    at += 8;
                }
            }
            Put16(b, at, 0);
        }
    }

    AppendSkins(model.skins, model.families, b);
    out.swap(b);
    return true;
}

bool BuildMdlTextureFile(const std::vector<MdlWriterSkin>& skins, const std::vector<std::vector<int>>& families,
                         std::vector<uint8_t>& out, std::string* error) {
    if (skins.empty() || families.empty()) return Fail(error, "a texture file without skins");
    if (!CheckSkins(skins, families, error)) return false;
    std::vector<uint8_t> b(kHeaderBytes, 0);
    AppendSkins(skins, families, b);
    out.swap(b);
    return true;
}

bool WriteMdl(const std::string& path, const MdlWriterModel& model) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!BuildMdl(model, bytes, &error)) {
        std::fprintf(stderr, "bake: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return WriteFileBytes(path, bytes);
}

bool WriteMdlTextureFile(const std::string& path, const std::vector<MdlWriterSkin>& skins,
                         const std::vector<std::vector<int>>& families) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!BuildMdlTextureFile(skins, families, bytes, &error)) {
        std::fprintf(stderr, "bake: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return WriteFileBytes(path, bytes);
}

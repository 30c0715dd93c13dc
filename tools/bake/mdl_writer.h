#pragma once
// Writes skeletal model files (.mdl) and their companion texture files for the sample content.
// Geometry is given in model space at the bind pose; the writer stores it bone-local.
#include <cstdint>
#include <string>
#include <vector>

struct MdlWriterBone {
    int parent = -1;          // -1 for a root, else an earlier bone
    float position[3] = {};   // bind pose, in the parent's space
    float rotation[3] = {};   // bind pose Euler angles in radians, R = Rz * Ry * Rx
};

struct MdlWriterBonePose {
    float position[3];
    float rotation[3];
};
typedef std::vector<MdlWriterBonePose> MdlWriterFrame;  // one pose per bone

struct MdlWriterSequence {
    float fps = 30;
    bool loop = false;  // then the last frame must equal the first
    std::vector<MdlWriterFrame> frames;
};

// A point or direction of the sub-model, in model space at the bind pose, moved by one bone.
struct MdlWriterPoint {
    float p[3];
    int bone;
};

struct MdlWriterCorner {
    int vertex, normal;
    int s, t;  // texels of the mesh's skin, t from the top
};

// A strip or a fan; its first triangle is clockwise seen from outside.
struct MdlWriterCommand {
    bool fan = false;
    std::vector<MdlWriterCorner> corners;
};

struct MdlWriterMesh {
    int skinRef = 0;
    std::vector<MdlWriterCommand> commands;
};

struct MdlWriterSubModel {
    std::vector<MdlWriterPoint> vertices, normals;
    std::vector<MdlWriterMesh> meshes;
};

// 8-bit paletted picture, rows from the top; power-of-two sides of at most 256.
struct MdlWriterSkin {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> palette;  // 256 x R, G, B
};

struct MdlWriterModel {
    std::vector<MdlWriterBone> bones;
    std::vector<MdlWriterSequence> sequences;
    std::vector<MdlWriterSubModel> bodyParts;  // one sub-model each
    // Skins held by this file; empty when a companion texture file holds them.
    std::vector<MdlWriterSkin> skins;
    std::vector<std::vector<int>> families;    // per family: the texture of each skin reference
};

// Rigid transform, rows of rotation | translation.
struct MdlWriterTransform {
    double m[3][4];
};
// Model-space transform of every bone for a frame, or for the bind pose when frame is null.
std::vector<MdlWriterTransform> MdlWriterBoneTransforms(const std::vector<MdlWriterBone>& bones,
                                                        const MdlWriterFrame* frame);
// A bone-local point (or direction) in model space, and back.
void MdlWriterToModel(const MdlWriterTransform& t, const float local[3], bool point, float out[3]);
void MdlWriterToLocal(const MdlWriterTransform& t, const float model[3], bool point, float out[3]);

// Each returns false with the reason when the model breaks a rule of our files.
bool BuildMdl(const MdlWriterModel& model, std::vector<uint8_t>& out, std::string* error);
bool BuildMdlTextureFile(const std::vector<MdlWriterSkin>& skins, const std::vector<std::vector<int>>& families,
                         std::vector<uint8_t>& out, std::string* error);
bool WriteMdl(const std::string& path, const MdlWriterModel& model);
bool WriteMdlTextureFile(const std::string& path, const std::vector<MdlWriterSkin>& skins,
                         const std::vector<std::vector<int>>& families);

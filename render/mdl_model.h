#pragma once
// Skeletal models: files, skins, sequences, posing and drawing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "math/bone.h"

enum : int {
    kMdlMaxGroups = 32,    // sequence groups, the main file's included
    kMdlMaxBones = 128,    // size of the shared pose buffers
    kMdlMaxVertices = 2048,  // per sub-model, vertices and normals alike
};

// A plain record: the instances live in zero-filled global arrays.
struct MdlModel {
    int32_t sequence;
    float frame;
    int32_t skin;              // requested skin family
    uint8_t* mainImage;        // the whole main file
    uint8_t* currentSubModel;  // sub-model being drawn, inside mainImage
    uint8_t* textureImage;     // the file holding the skins: mainImage or the companion file
    uint8_t* groupImages[kMdlMaxGroups];  // entry 0 stays null: group 0 lives in the main file
    uint32_t* skinTextures;    // GL name of each texture record of textureImage; the file image stays as read

    // Reads the files and uploads the skins; a missing or malformed file ends the program.
    void Load(const char* path);
    // The loading without GL and without exiting: reads the main, companion and group files and checks
    // them whole. On success the model holds the new files (skins not uploaded); on failure it is left
    // as it was and error says which file is wrong and how.
    bool Parse(const char* path, std::string* error);
    // One whole file in one heap block, or null with the reason in error.
    static uint8_t* ReadModelFile(const char* path, size_t* size, std::string* error);
    // Makes the GL texture of one texture record and returns its name.
    static uint32_t CreateSkinTexture(const uint8_t* record, const uint8_t* pixels, const uint8_t* palette);
    void UploadSkins();

    int32_t SelectSequence(int32_t index);
    int32_t CurrentSequence();
    int32_t SelectSkinFamily(int32_t value);

    void StepAnimation(float dt, bool loop);
    void Draw();

    const uint8_t* CurrentSequenceRecord();
    void BuildBoneMatrices();
    const uint8_t* AnimationBlockFor(const uint8_t* sequenceRecord);
    void PoseBonesAtFrame(float positions[][3], Quaternion rotations[], const uint8_t* sequenceRecord,
                          const uint8_t* animation, float atFrame);
    // held: no frame follows k in the sequence, so the look-ahead keeps to the run's own last value.
    static void InterpolateBoneRotation(int k, float s, bool held, const uint8_t* bone, const uint8_t* record,
                                        Quaternion out);
    static void InterpolateBonePosition(int k, float s, bool held, const uint8_t* bone, const uint8_t* record,
                                        float out[3]);
    void SelectSubModel(int part);
    // Moves the current sub-model's vertices and normals by their bones into the shared buffers.
    void TransformSubModel();
    void DrawSubModel();
    // Row of the texture file's skin table that the drawing uses.
    int32_t SkinRowIndex();
    // Frees the file blocks and the side table (GL names are not deleted: their context may be gone).
    void Release();
};

// Working buffers shared by all models: the last posed model's bones and sub-model.
extern float g_mdlBonePositions[kMdlMaxBones][3];
extern Quaternion g_mdlBoneRotations[kMdlMaxBones];
extern BoneMatrix g_mdlBoneTransforms[kMdlMaxBones];
extern float g_mdlTransformedVertices[kMdlMaxVertices][3];
extern float g_mdlTransformedNormals[kMdlMaxVertices][3];

// The files of one model in memory, with the names used in messages.
struct MdlFileSet {
    const char* mainName;
    const uint8_t* main;
    size_t mainSize;
    const char* textureName;
    const uint8_t* texture;  // may be main itself
    size_t textureSize;
    const char* groupNames[kMdlMaxGroups];
    const uint8_t* groups[kMdlMaxGroups];
    size_t groupSizes[kMdlMaxGroups];
};

// The header fields that decide which further files belong to the model. Empty when sound.
std::string CheckMdlHeader(const char* name, const uint8_t* data, size_t size);
// Every count, offset and index that loading, posing and drawing read. Empty when sound,
// else "<file>: <what is wrong>".
std::string CheckMdlFiles(const MdlFileSet& files);

// Box-filters an 8-bit paletted skin to power-of-two sides of at most 256 into RGBA (alpha 255).
// out must hold 256 x 256 x 4 bytes.
void ResampleSkin(int width, int height, const uint8_t* pixels, const uint8_t* palette, uint8_t* out,
                  int* outWidth, int* outHeight);

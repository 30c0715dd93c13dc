// Drawing a posed model: each body part's first sub-model as strips and fans with its skins.
#include <GL/gl.h>

#include "render/mdl_format.h"
#include "render/mdl_model.h"

float g_mdlTransformedVertices[kMdlMaxVertices][3];
float g_mdlTransformedNormals[kMdlMaxVertices][3];

void MdlModel::Draw() {
    if (!mainImage) return;
    int32_t parts = MdlI32(mainImage + kMdlBodyPartCount);
    if (parts <= 0) return;
    BuildBoneMatrices();
    for (int p = 0; p < parts; ++p) {
        SelectSubModel(p);
        DrawSubModel();
    }
}

void MdlModel::SelectSubModel(int part) {
    const uint8_t* record = mainImage + MdlI32(mainImage + kMdlBodyPartOffset) + part * kMdlBodyPartSize;
    currentSubModel = mainImage + MdlI32(record + kMdlBodyPartSubModelOffset);
}

void MdlModel::TransformSubModel() {
    const uint8_t* sm = currentSubModel;
    int32_t vertices = MdlI32(sm + kMdlSubModelVertexCount), normals = MdlI32(sm + kMdlSubModelNormalCount);
    const uint8_t* vertexBones = mainImage + MdlI32(sm + kMdlSubModelVertexBones);
    const uint8_t* vertexData = mainImage + MdlI32(sm + kMdlSubModelVertices);
    const uint8_t* normalBones = mainImage + MdlI32(sm + kMdlSubModelNormalBones);
    const uint8_t* normalData = mainImage + MdlI32(sm + kMdlSubModelNormals);
    for (int v = 0; v < vertices; ++v) {
        const uint8_t* p = vertexData + 12 * v;
        float in[3] = {MdlF32(p), MdlF32(p + 4), MdlF32(p + 8)};
        TransformByBoneMatrix(in, g_mdlBoneTransforms[vertexBones[v]], g_mdlTransformedVertices[v]);
    }
    for (int n = 0; n < normals; ++n) {
        const uint8_t* p = normalData + 12 * n;
        float in[3] = {MdlF32(p), MdlF32(p + 4), MdlF32(p + 8)};
        RotateByBoneMatrix(in, g_mdlBoneTransforms[normalBones[n]], g_mdlTransformedNormals[n]);
    }
}

int32_t MdlModel::SkinRowIndex() {
    int32_t families = MdlI32(textureImage + kMdlSkinFamilyCount);
    return skin > 0 && skin < families ? skin : 0;
}

void MdlModel::DrawSubModel() {
    TransformSubModel();
    glCullFace(GL_FRONT);  // our strips and fans start clockwise seen from outside

    const uint8_t* t = textureImage;
    int32_t refs = MdlI32(t + kMdlSkinRefCount);
    const uint8_t* row = t + MdlI32(t + kMdlSkinOffset) + int64_t(SkinRowIndex()) * refs * 2;
    const uint8_t* textures = t + MdlI32(t + kMdlTextureOffset);

    const uint8_t* sm = currentSubModel;
    int32_t meshes = MdlI32(sm + kMdlSubModelMeshCount);
    const uint8_t* mesh = mainImage + MdlI32(sm + kMdlSubModelMeshOffset);
    for (int m = 0; m < meshes; ++m, mesh += kMdlMeshSize) {
        int entry = MdlI16(row + 2 * MdlI32(mesh + kMdlMeshSkinRef));
        const uint8_t* record = textures + entry * kMdlTextureSize;
        float sScale = 1.0f / float(MdlI32(record + kMdlTextureWidth));
        float tScale = 1.0f / float(MdlI32(record + kMdlTextureHeight));
        glBindTexture(GL_TEXTURE_2D, skinTextures ? skinTextures[entry] : 0);

        const uint8_t* command = mainImage + MdlI32(mesh + kMdlMeshCommands);
        for (int n; (n = MdlI16(command)) != 0;) {
            command += 2;
            glBegin(n > 0 ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN);
            for (int count = n > 0 ? n : -n; count > 0; --count, command += 8) {
                int v = MdlI16(command), normal = MdlI16(command + 2);
                glTexCoord2f(MdlI16(command + 4) * sScale, MdlI16(command + 6) * tScale);
                glNormal3fv(g_mdlTransformedNormals[normal]);
                glVertex3fv(g_mdlTransformedVertices[v]);
            }
            glEnd();
        }
    }
}

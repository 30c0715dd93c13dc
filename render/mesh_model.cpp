#include "render/mesh_model.h"

#include <GL/gl.h>

#include <cstring>

#include "render/lights.h"
#include "render/textures.h"

MeshModel::MeshModel()
    : faceCount(0),
      groupCount(0),
      groups(nullptr),
      materialCount(0),
      materials(nullptr),
      triangleCount(0),
      triangles(nullptr),
      vertexCount(0),
      vertices(nullptr) {}

MeshModel::~MeshModel() { Clear(); }

void MeshModel::Clear() {
    for (int32_t g = 0; g < groupCount; ++g) delete[] groups[g].triangleIndices;
    for (int32_t i = 0; i < materialCount; ++i) {
        if (materials[i].glTexture != 0) glDeleteTextures(1, &materials[i].glTexture);
        delete[] materials[i].textureFile;
    }
    groupCount = 0;
    materialCount = 0;
    triangleCount = 0;
    vertexCount = 0;
    delete[] groups;
    groups = nullptr;
    delete[] materials;
    materials = nullptr;
    delete[] triangles;
    triangles = nullptr;
    delete[] vertices;
    vertices = nullptr;
}

void MeshModel::LoadMaterialTextures() {
    for (int32_t i = 0; i < materialCount; ++i) {
        MeshMaterial& material = materials[i];
        material.glTexture = 0;
        if (material.textureFile[0] == '\0') continue;
        if (std::strstr(material.textureFile, ".tga")) {
            if (g_materialTexture.Load(material.textureFile, TextureFilter::Trilinear)) {
                material.glTexture = g_materialTexture.glName;
                g_materialTexture.Release(false);  // the material keeps the texture, the pixels go
            }
        } else {
            material.glTexture = CreateBmpTexture(material.textureFile);
        }
    }
}

void MeshModel::BuildFaceList() {
    int32_t number = 0;
    for (int32_t g = 0; g < groupCount; ++g) {
        const MeshGroup& group = groups[g];
        for (int32_t i = 0; i < group.triangleCount && number < kMeshFaceCapacity; ++i) {
            const MeshTriangle& t = triangles[group.triangleIndices[i]];
            for (int k = 0; k < 3; ++k)
                for (int c = 0; c < 3; ++c) faces[number].cornerPositions[k][c] = vertices[t.vertexIndices[k]].position[c];
            ++number;
        }
    }
    faceCount = number;
}

void MeshModel::DrawLit() {
    static const GLfloat ambient[4] = {0.25f, 0.25f, 0.25f, 1};
    static const GLfloat diffuse[4] = {1, 1, 1, 1};
    static const GLfloat black[4] = {0, 0, 0, 1};

    glDisable(GL_CULL_FACE);
    GLboolean wasTextured = glIsEnabled(GL_TEXTURE_2D);
    for (int32_t g = 0; g < groupCount; ++g) {
        const MeshGroup& group = groups[g];
        if (group.materialIndex >= 0) {
            glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
            glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
            glMaterialfv(GL_FRONT, GL_SPECULAR, black);
            glMaterialfv(GL_FRONT, GL_EMISSION, black);
            glMaterialf(GL_FRONT, GL_SHININESS, 0);
            UploadMaterialUniforms();
            uint32_t texture = materials[group.materialIndex].glTexture;
            if (texture != 0) {
                glBindTexture(GL_TEXTURE_2D, texture);
                glEnable(GL_TEXTURE_2D);
            } else {
                glDisable(GL_TEXTURE_2D);
            }
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        glBegin(GL_TRIANGLES);
        for (int32_t i = 0; i < group.triangleCount; ++i) {
            const MeshTriangle& t = triangles[group.triangleIndices[i]];
            for (int k = 0; k < 3; ++k) {
                glNormal3fv(t.normals[k]);
                glTexCoord2f(t.s[k], t.t[k]);
                glVertex3fv(vertices[t.vertexIndices[k]].position);
            }
        }
        glEnd();
    }
    if (wasTextured)
        glEnable(GL_TEXTURE_2D);
    else
        glDisable(GL_TEXTURE_2D);
}

// Skins: 8-bit paletted pictures turned into GL textures of power-of-two sides.
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

#include "render/mdl_format.h"
#include "render/mdl_model.h"

static int SkinSide(int size) {
    int side = 1;
    while (side < size && side < 256) side *= 2;
    return side;
}

void ResampleSkin(int width, int height, const uint8_t* pixels, const uint8_t* palette, uint8_t* out,
                  int* outWidth, int* outHeight) {
    int w = SkinSide(width), h = SkinSide(height);
    int c1[256], c2[256], r1[256], r2[256];
    for (int i = 0; i < w; ++i) {
        c1[i] = int((i + 0.25) * width / w);
        c2[i] = int((i + 0.75) * width / w);
    }
    for (int j = 0; j < h; ++j) {
        r1[j] = int((j + 0.25) * height / h) * width;
        r2[j] = int((j + 0.75) * height / h) * width;
    }
    uint8_t* o = out;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i, o += 4) {
            const uint8_t* p[4] = {palette + 3 * pixels[r1[j] + c1[i]], palette + 3 * pixels[r1[j] + c2[i]],
                                   palette + 3 * pixels[r2[j] + c1[i]], palette + 3 * pixels[r2[j] + c2[i]]};
            for (int k = 0; k < 3; ++k) o[k] = uint8_t((p[0][k] + p[1][k] + p[2][k] + p[3][k]) >> 2);
            o[3] = 255;
        }
    }
    *outWidth = w;
    *outHeight = h;
}

uint32_t MdlModel::CreateSkinTexture(const uint8_t* record, const uint8_t* pixels, const uint8_t* palette) {
    static uint8_t buffer[256 * 256 * 4];
    int w, h;
    ResampleSkin(MdlI32(record + kMdlTextureWidth), MdlI32(record + kMdlTextureHeight), pixels, palette, buffer, &w,
                 &h);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Three internal components: the skins have no alpha.
    glTexImage2D(GL_TEXTURE_2D, 0, 3, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, buffer);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

void MdlModel::UploadSkins() {
    if (!textureImage) return;
    int32_t count = MdlI32(textureImage + kMdlTextureCount), offset = MdlI32(textureImage + kMdlTextureOffset);
    std::free(skinTextures);
    skinTextures = static_cast<uint32_t*>(std::calloc(count > 0 ? size_t(count) : 1, sizeof(uint32_t)));
    if (!skinTextures) {
        std::printf("Unable to allocate memory.\n");
        std::exit(1);
    }
    if (offset == 0) return;
    for (int i = 0; i < count; ++i) {
        const uint8_t* record = textureImage + offset + i * kMdlTextureSize;
        const uint8_t* pixels = textureImage + MdlI32(record + kMdlTexturePixels);
        int64_t area = int64_t(MdlI32(record + kMdlTextureWidth)) * MdlI32(record + kMdlTextureHeight);
        skinTextures[i] = CreateSkinTexture(record, pixels, pixels + area);
    }
}

#include "render/textures.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/files.h"
#include "render/texture_tga.h"

TgaTexture g_tgaTextures[kTgaTextureCount];
uint32_t g_bmpTextures[kBmpTextureCount];
uint32_t g_splashTextures[kSplashTextureCount];
uint32_t g_skyCubeMap;
TgaTexture g_materialTexture;

namespace {
const char* const kTgaFiles[kTgaTextureCount] = {
    "base/textures/tex00.tga", "base/textures/tex01.tga", "base/textures/tex02.tga", "base/textures/tex03.tga",
    "base/textures/tex04.tga", "base/textures/tex05.tga", "base/textures/tex06.tga", "base/textures/tex07.tga",
    "base/textures/tex08.tga", "base/textures/tex09.tga", "base/textures/tex10.tga", "base/textures/tex11.tga",
    "base/textures/tex12.tga", "base/textures/tex13.tga", "base/textures/tex14.tga", "base/textures/tex15.tga",
    "base/textures/tex16.tga", "base/textures/tex17.tga", "base/textures/tex18.tga", "base/textures/tex19.tga",
    "base/textures/tex20.tga", "base/textures/tex21.tga", "base/textures/tex22.tga", "base/textures/tex23.tga",
    "base/textures/tex24.tga", "base/textures/tex25.tga", "base/textures/tex26.tga", "base/textures/tex27.tga",
    "base/textures/tex28.tga", "base/textures/tex29.tga", "base/textures/tex30.tga",
};

const char* const kBmpFiles[kBmpTextureCount] = {
    "base/textures/tex00.bmp", "base/textures/tex01.bmp", "base/textures/tex02.bmp", "base/textures/tex03.bmp",
    "base/textures/tex04.bmp", "base/textures/tex05.bmp", "base/textures/tex06.bmp", "base/textures/tex07.bmp",
    "base/textures/tex08.bmp", "base/textures/tex09.bmp", "base/textures/tex10.bmp", "base/textures/tex11.bmp",
    "base/textures/tex12.bmp", "base/textures/tex13.bmp", "base/textures/tex14.bmp", "base/textures/tex15.bmp",
    "base/textures/tex16.bmp", "base/textures/tex17.bmp", "base/textures/tex18.bmp", "base/textures/tex19.bmp",
    "base/textures/tex20.bmp", "base/textures/tex21.bmp", "base/textures/tex22.bmp", "base/textures/tex23.bmp",
    "base/textures/tex24.bmp", "base/textures/tex25.bmp", "base/textures/tex26.bmp", "base/textures/tex27.bmp",
    "base/textures/tex28.bmp", "base/textures/tex29.bmp", "base/textures/tex30.bmp", "base/textures/tex31.bmp",
    "base/textures/tex32.bmp", "base/textures/tex33.bmp", "base/textures/tex34.bmp", "base/textures/tex35.bmp",
    "base/textures/tex36.bmp", "base/textures/tex37.bmp", "base/textures/tex38.bmp", "base/textures/tex39.bmp",
    "base/textures/tex40.bmp", "base/textures/tex41.bmp", "base/textures/tex42.bmp", "base/textures/tex43.bmp",
    "base/textures/tex44.bmp", "base/textures/tex45.bmp", "base/textures/tex46.bmp", "base/textures/tex47.bmp",
    "base/textures/tex48.bmp", "base/textures/tex49.bmp", "base/textures/tex50.bmp", "base/textures/tex51.bmp",
    "base/textures/tex52.bmp", "base/textures/tex53.bmp", "base/textures/tex54.bmp", "base/textures/tex55.bmp",
    "base/textures/tex56.bmp", "base/textures/tex57.bmp", "base/textures/tex58.bmp", "base/textures/tex59.bmp",
    "base/textures/tex60.bmp",
};

const char* const kSplashFiles[kSplashTextureCount] = {
    "base/textures/tex16.bmp", "base/textures/tex41.bmp", "base/textures/tex00.bmp", "base/textures/tex40.bmp",
};

const char* const kSkyFaceFiles[6] = {
    "textures/right.bmp", "textures/left.bmp", "textures/top.bmp",
    "textures/bottom.bmp", "textures/back.bmp", "textures/front.bmp",
};

// Rows of our pictures are packed; GL's default of 4-byte rows would misread 3-byte pixels.
void UnpackPacked() { glPixelStorei(GL_UNPACK_ALIGNMENT, 1); }

void BuildMipmaps(GLint internalFormat, int width, int height, GLenum format, const uint8_t* pixels) {
    UnpackPacked();
    gluBuild2DMipmaps(GL_TEXTURE_2D, internalFormat, width, height, format, GL_UNSIGNED_BYTE, pixels);
}

void SetFilters(GLint minFilter, GLint magFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

void FreeImage(BmpImage* image) {
    if (!image) return;
    std::free(image->pixels);
    std::free(image);
}

// Reads every file in order, stopping at the first that fails; true when all were read.
bool ReadAllImages(const char* const* files, int count, BmpImage** images) {
    for (int i = 0; i < count; ++i) images[i] = nullptr;
    for (int i = 0; i < count; ++i) {
        images[i] = ReadBmpImage(files[i]);
        if (!images[i]) return false;
    }
    return true;
}
}  // namespace

TgaTexture::TgaTexture() : glName(kNoTexture), width(0), height(0), pixels(nullptr), components(0) {}

TgaTexture::~TgaTexture() { Release(true); }

bool TgaTexture::Load(const char* file, TextureFilter filter) {
    if (!file) return false;
    FILE* f = OpenGameFile(file, "rb");
    if (!f) return false;
    TgaImage image;
    const bool read = ReadTgaImage(f, &image);
    std::fclose(f);
    if (!read) return false;

    std::free(pixels);  // a record loaded again keeps only the new pixels
    width = image.width;
    height = image.height;
    components = image.components;
    pixels = image.pixels;

    glGenTextures(1, &glName);
    glBindTexture(GL_TEXTURE_2D, glName);
    switch (filter) {
        case TextureFilter::Trilinear: SetFilters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR); break;
        case TextureFilter::Linear: SetFilters(GL_LINEAR, GL_LINEAR); break;
        case TextureFilter::Nearest: SetFilters(GL_NEAREST, GL_NEAREST); break;
        default: break;  // GL's defaults stay
    }
    const GLenum format = components == 3 ? GL_RGB : GL_RGBA;
    BuildMipmaps(GLint(format), width, height, format, pixels);
    return true;
}

void TgaTexture::Release(bool deleteGlTexture) {
    if (deleteGlTexture && glName != kNoTexture) glDeleteTextures(1, &glName);
    std::free(pixels);
    pixels = nullptr;
}

void TgaTexture::Destroy(uint32_t flags) {
    this->~TgaTexture();
    // Back to the empty state: after the window is re-created a slot whose file fails must
    // not keep a name that belonged to the destroyed context.
    new (this) TgaTexture();
    if (flags & 1) delete this;
}

BmpImage* ReadBmpImage(const char* file) {
    if (!file) return nullptr;
    FILE* probe = OpenGameFile(file, "r");
    if (!probe) return nullptr;
    std::fclose(probe);
    return LoadDibImage(file);
}

BmpImage* ReadMaterialBmpImage(const char* file) { return ReadBmpImage(file); }

uint32_t CreateBmpTexture(const char* file) {
    GLuint name = 0;
    BmpImage* image = ReadMaterialBmpImage(file);
    if (image && image->pixels) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        SetFilters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
        BuildMipmaps(3, image->width, image->height, GL_RGB, image->pixels);
    }
    FreeImage(image);
    return name;
}

void LoadTgaTextureTable() {
    for (int i = 0; i < kTgaTextureCount; ++i) {
        const GLuint previous = g_tgaTextures[i].glName;
        // A slot that loads again gives up its earlier texture; one that fails keeps it.
        if (g_tgaTextures[i].Load(kTgaFiles[i], TextureFilter::Trilinear) && previous != kNoTexture)
            glDeleteTextures(1, &previous);
    }
}

bool LoadBmpTextureTable() {
    BmpImage* images[kBmpTextureCount];
    const bool ok = ReadAllImages(kBmpFiles, kBmpTextureCount, images);
    if (ok) {
        glGenTextures(kBmpTextureCount, g_bmpTextures);
        for (int i = 0; i < kBmpTextureCount; ++i) {
            glBindTexture(GL_TEXTURE_2D, g_bmpTextures[i]);
            const BmpImage& image = *images[i];
            if (i >= BmpSlot::SkyBack && i <= BmpSlot::SkyRight) {
                // Sky faces: one level at the file's own size, sampled without blending texels.
                SetFilters(GL_NEAREST, GL_NEAREST);
                UnpackPacked();
                glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                             image.pixels);
            } else {
                SetFilters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
                BuildMipmaps(3, image.width, image.height, GL_RGB, image.pixels);
            }
        }
    }
    for (BmpImage* image : images) FreeImage(image);
    return ok;
}

bool LoadSplashTextures() {
    BmpImage* images[kSplashTextureCount];
    const bool ok = ReadAllImages(kSplashFiles, kSplashTextureCount, images);
    if (ok) {
        glGenTextures(kSplashTextureCount, g_splashTextures);
        for (int i = 0; i < kSplashTextureCount; ++i) {
            glBindTexture(GL_TEXTURE_2D, g_splashTextures[i]);
            SetFilters(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
            BuildMipmaps(3, images[i]->width, images[i]->height, GL_RGB, images[i]->pixels);
        }
    }
    for (BmpImage* image : images) FreeImage(image);
    return ok;
}

bool LoadSkyCubeMap() {
    glEnable(GL_TEXTURE_CUBE_MAP);
    glGenTextures(1, &g_skyCubeMap);
    glBindTexture(GL_TEXTURE_CUBE_MAP, g_skyCubeMap);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    bool all = true;
    for (int i = 0; i < 6; ++i) {
        BmpImage* image = ReadBmpImage(kSkyFaceFiles[i]);
        if (!image) {
            all = false;
            continue;
        }
        UnpackPacked();
        glTexImage2D(GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i), 0, GL_RGB8, image->width, image->height, 0, GL_RGB,
                     GL_UNSIGNED_BYTE, image->pixels);
        FreeImage(image);
    }
    glDisable(GL_TEXTURE_CUBE_MAP);
    glEnable(GL_TEXTURE_2D);
    return all;
}

void ReleaseTgaTextureTable() {
    for (TgaTexture& texture : g_tgaTextures) texture.Destroy(0);
}

void ForgetContextTextures() {
    for (uint32_t& name : g_bmpTextures) name = 0;
    for (uint32_t& name : g_splashTextures) name = 0;
    g_skyCubeMap = 0;
}

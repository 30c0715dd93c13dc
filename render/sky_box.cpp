#include "render/sky_box.h"

#include <GL/gl.h>

#include "render/textures.h"

void DrawSkyBox(float centreX, float bottomY, float centreZ, float sizeX, float sizeY, float sizeZ) {
    const float x0 = centreX - sizeX / 2, z0 = centreZ - sizeZ / 2, y0 = bottomY;
    const float x1 = x0 + sizeX, y1 = y0 + sizeY, z1 = z0 + sizeZ;
    struct Corner {
        float s, t, x, y, z;
    };
    const struct {
        int slot;
        Corner corners[4];
    } faces[] = {
        {BmpSlot::SkyBack, {{1, 0, x1, y0, z0}, {1, 1, x1, y1, z0}, {0, 1, x0, y1, z0}, {0, 0, x0, y0, z0}}},
        {BmpSlot::SkyFront, {{1, 0, x0, y0, z1}, {1, 1, x0, y1, z1}, {0, 1, x1, y1, z1}, {0, 0, x1, y0, z1}}},
        {BmpSlot::SkyTop, {{0, 1, x1, y1, z0}, {0, 0, x1, y1, z1}, {1, 0, x0, y1, z1}, {1, 1, x0, y1, z0}}},
        {BmpSlot::SkyLeft, {{1, 1, x0, y1, z0}, {0, 1, x0, y1, z1}, {0, 0, x0, y0, z1}, {1, 0, x0, y0, z0}}},
        {BmpSlot::SkyRight, {{0, 0, x1, y0, z0}, {1, 0, x1, y0, z1}, {1, 1, x1, y1, z1}, {0, 1, x1, y1, z0}}},
    };
    for (const auto& face : faces) {
        glBindTexture(GL_TEXTURE_2D, g_bmpTextures[face.slot]);
        glBegin(GL_QUADS);
        for (const Corner& c : face.corners) {
            glTexCoord2f(c.s, c.t);
            glVertex3f(c.x, c.y, c.z);
        }
        glEnd();
    }
}

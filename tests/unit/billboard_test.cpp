// The corners of the camera-facing quads of the effects.
#include <gtest/gtest.h>

#include "render/billboard.h"

TEST(Billboard, CornersFaceTheViewer) {
    struct Case {
        const char* what;
        Vec3d viewer, centre, scale;
        Vec3d corners[4];  // offsets from the centre, in drawing order
    } cases[] = {
        // Seen along +z: an axis-aligned rectangle 2 sx wide and 2 sy high.
        {"along +z", {1, 2, 13}, {1, 2, 3}, {2, 3, 4}, {{-2, 3, 0}, {2, 3, 0}, {2, -3, 0}, {-2, -3, 0}}},
        {"along +z, far", {0, 0, 1e6}, {0, 0, 0}, {0.5, 0.5, 0.5}, {{-0.5, 0.5, 0}, {0.5, 0.5, 0}, {0.5, -0.5, 0}, {-0.5, -0.5, 0}}},
        // A pool seen from its tip above it lies flat on the floor.
        {"from above", {5, 1, 5}, {5, 0, 5}, {1, 1, 1}, {{1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}}},
        // Along the diagonal the side vectors vanish: a point, nothing to see.
        {"along (1, 1, 1)", {3, 3, 3}, {0, 0, 0}, {1, 1, 1}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"along (-1, -1, -1)", {-2, -2, -2}, {0, 0, 0}, {1, 1, 1}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec3d corners[4];
        ASSERT_TRUE(BillboardCorners(c.viewer, c.centre, c.scale, corners));
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(corners[i].x, c.centre.x + c.corners[i].x, 1e-9) << i;
            EXPECT_NEAR(corners[i].y, c.centre.y + c.corners[i].y, 1e-9) << i;
            EXPECT_NEAR(corners[i].z, c.centre.z + c.corners[i].z, 1e-9) << i;
        }
    }
}

// A particle can reach the eye: the viewer at the centre has no direction and draws no quad, rather
// than one with corners that are not numbers.
TEST(Billboard, AViewerAtTheCentreGivesNoCorners) {
    Vec3d corners[4];
    EXPECT_FALSE(BillboardCorners({1, 2, 3}, {1, 2, 3}, {1, 1, 1}, corners));
    EXPECT_FALSE(BillboardCorners({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, corners));
}

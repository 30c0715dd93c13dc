// What the drawing reads of the world each frame: the monster slots by their bodies, none in LAN games.
#include <gtest/gtest.h>

#include "tests/support/world_fixture.h"
#include "world/drawn_actors.h"
#include "world/game_mode.h"
#include "world/monster.h"
#include "world/physics_kit.h"

TEST(DrawnActors, MonsterSlotsComeFromTheirBodiesInSinglePlayerOnly) {
    TestWorld world;
    for (int i = 0; i < kMonsterFigureCount; ++i) world.PlaceMonster(i, Vector3(3.0f * i, 1.25f, -4), 20.0f * i);
    g_monsters[2].body->ApplyImpulse(Vector3(1, 0, -2));  // mass 1: the velocity
    g_monsters[5].body = nullptr;  // a slot between levels
    struct Case {
        int32_t mode;
        bool bodies;
    } cases[] = {{GameMode::SinglePlayer, true}, {GameMode::Host, false}, {GameMode::Client, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        g_gameMode = c.mode;
        MonsterFigure figures[kMonsterFigureCount];
        GatherMonsterFigures(figures);
        for (int i = 0; i < kMonsterFigureCount; ++i) {
            const MonsterFigure& f = figures[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(f.hasBody, c.bodies && i != 5);
            EXPECT_EQ(f.health, 20.0f * i);
            EXPECT_EQ(f.deathTimer, &g_monsters[i].deathTimer);
            if (f.hasBody) {
                EXPECT_FLOAT_EQ(f.position.x, 3.0f * i);
            }
        }
        if (c.bodies) {
            EXPECT_FLOAT_EQ(figures[2].velocity.z, -2);
        }
    }
    g_gameMode = GameMode::SinglePlayer;
}

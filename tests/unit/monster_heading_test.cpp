// The displayed heading of a monster: one step a frame toward where it walks, the short way round.
#include <gtest/gtest.h>

#include "render/monster_drawing.h"

TEST(MonsterHeading, OneStepTowardTheTargetTheShortWay) {
    struct Case {
        float heading, target, dt, after;
    } cases[] = {
        {-170, 170, 1, 189},   // lifted to 190, 20 degrees above the target, then a step down
        {175, -175, 1, -184},  // lowered to -185, then a step up
        {0, 90, 2.5f, 2.5f},
        {90, 0, 2.5f, 87.5f},
        {29.5f, 30, 1, 29.5f},  // from below: the step past the target is taken back
        {30.5f, 30, 1, 29.5f},  // from above: one step, to below it
        {30, 30, 1, 30},
        {12, 12, 0, 12},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TurnDisplayedHeading(c.heading, c.target, c.dt), c.after)
            << c.heading << " toward " << c.target << " dt " << c.dt;
}

TEST(MonsterHeading, FromMinus170To170TurnsTwentyDegreesAndStays) {
    float heading = -170;
    for (int frame = 0; frame < 40; ++frame) {
        heading = TurnDisplayedHeading(heading, 170, 1);
        EXPECT_GE(heading, 170) << frame;  // never back through 0
        EXPECT_LE(heading, 190) << frame;
    }
    EXPECT_FLOAT_EQ(heading, 170);
}

#include "world/drawn_actors.h"

#include "world/game_mode.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"

void GatherMonsterFigures(MonsterFigure figures[kMonsterFigureCount]) {
    // Only a single-player level makes monster bodies; in LAN games the records may hold an old level's.
    const bool bodies = g_gameMode == GameMode::SinglePlayer;
    for (int i = 0; i < kMonsterFigureCount; ++i) {
        Monster& m = g_monsters[i];
        MonsterFigure& f = figures[i];
        f = MonsterFigure{};
        f.hasBody = bodies && i <= g_lastMonsterIndex && m.body != nullptr;
        if (f.hasBody) {
            f.position = m.body->GetPosition();
            f.velocity = m.body->GetVelocity();
        }
        f.health = m.health;
        f.deathTimer = &m.deathTimer;
    }
}

GunView LocalGunView() {
    const Player& p = g_players[0];
    return {p.weaponRaise, p.fireTimer, p.weapon, p.shownWeapon, p.raiseOffset, p.bobPhase};
}

#pragma once

class CollisionModel3D;
class Ms3dModel;
struct MdlModel;

// Models every level shares, made anew at the end of each loading phase (a new window has a new GL
// context): the monster hitboxes of the two teams, the opponent's hitbox in a LAN game, the four prizes.
extern Ms3dModel* g_monsterHitboxModel1;
extern Ms3dModel* g_monsterHitboxModel2;
extern CollisionModel3D* g_monsterHitbox1;
extern CollisionModel3D* g_monsterHitbox2;
extern Ms3dModel* g_playerHitboxModel;
extern CollisionModel3D* g_playerHitbox;
extern Ms3dModel* g_prizeModels[4];  // element 0 is base/objects/1.ms3d
extern MdlModel g_monsterModels[8];   // base/monsters/monster0.mdl .. monster7.mdl

void LoadPrizeModels();
void LoadMonsterAssets();
void LoadPlayerHitbox();

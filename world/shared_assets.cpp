#include "world/shared_assets.h"

#include <cstdio>

#include "render/mdl_model.h"
#include "render/ms3d_model.h"
#include "world/collision_model.h"

Ms3dModel* g_monsterHitboxModel1 = nullptr;
Ms3dModel* g_monsterHitboxModel2 = nullptr;
CollisionModel3D* g_monsterHitbox1 = nullptr;
CollisionModel3D* g_monsterHitbox2 = nullptr;
Ms3dModel* g_playerHitboxModel = nullptr;
CollisionModel3D* g_playerHitbox = nullptr;
Ms3dModel* g_prizeModels[4] = {};
MdlModel g_monsterModels[8];

namespace {
const char* const kHitboxFile = "base/monsters/hitboxes.ms3d";
const int kMonsterWalkSequence = 3;
const int kMonsterSkinFamilies[8] = {0, 0, 0, 1, 2, 3, 4, 5};

// A textured model of the file in place of the previous loading phase's one.
void ReloadModel(Ms3dModel*& model, const char* path) {
    delete model;
    model = new Ms3dModel;
    model->Load(path);
    model->LoadMaterialTextures();
}

void RenewCollisionModel(CollisionModel3D*& model) {
    delete model;
    model = newCollisionModel3D();
}
}  // namespace

void LoadPrizeModels() {
    for (int k = 1; k <= 4; ++k) {
        char path[32];
        std::snprintf(path, sizeof path, "base/objects/%d.ms3d", k);
        ReloadModel(g_prizeModels[k - 1], path);
    }
}

void LoadMonsterAssets() {
    ReloadModel(g_monsterHitboxModel1, kHitboxFile);
    RenewCollisionModel(g_monsterHitbox1);
    g_monsterHitboxModel1->BuildMonsterHitbox1();
    ReloadModel(g_monsterHitboxModel2, kHitboxFile);
    RenewCollisionModel(g_monsterHitbox2);
    g_monsterHitboxModel2->BuildMonsterHitbox2();
    for (int i = 0; i < 8; ++i) {
        char path[40];
        std::snprintf(path, sizeof path, "base/monsters/monster%d.mdl", i);
        g_monsterModels[i].Load(path);
        g_monsterModels[i].SelectSequence(kMonsterWalkSequence);
        g_monsterModels[i].SelectSkinFamily(kMonsterSkinFamilies[i]);
    }
}

void LoadPlayerHitbox() {
    ReloadModel(g_playerHitboxModel, kHitboxFile);
    RenewCollisionModel(g_playerHitbox);
    g_playerHitboxModel->BuildPlayerHitbox();
}

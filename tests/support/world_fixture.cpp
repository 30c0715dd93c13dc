#include "tests/support/world_fixture.h"

#include <cstring>

#include "frontend/campaign.h"
#include "platform/random.h"
#include "platform/seams.h"
#include "render/effects.h"
#include "render/ms3d_model.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/input_state.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "world/camera.h"
#include "world/collision_model.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_end.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/prizes.h"
#include "world/shared_assets.h"
#include "world/spawn_points.h"
#include "world/weapon_specs.h"

namespace {
Ms3dModel* s_hitboxModel = nullptr;

Ms3dModel* ParseModel(const Ms3dFixture& shape) {
    std::vector<uint8_t> bytes = shape.Bytes();
    Ms3dModel* model = new Ms3dModel;
    model->Parse(bytes.data(), bytes.size());
    return model;
}
}  // namespace

ShapeBuilder& ShapeBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const uint16_t first = uint16_t(vertices_.size());
    for (const Vector3& v : {a, b, c, d}) vertices_.push_back({v.x, v.y, v.z});
    triangles_.push_back({first, uint16_t(first + 1), uint16_t(first + 2)});
    triangles_.push_back({first, uint16_t(first + 2), uint16_t(first + 3)});
    return *this;
}

ShapeBuilder& ShapeBuilder::Floor(float y, float cx, float cz, float h) {
    return Quad(Vector3(cx - h, y, cz - h), Vector3(cx - h, y, cz + h), Vector3(cx + h, y, cz + h),
                Vector3(cx + h, y, cz - h));
}

ShapeBuilder& ShapeBuilder::WallAcrossX(float x, float h) {
    return Quad(Vector3(x, -h, -h), Vector3(x, -h, h), Vector3(x, h, h), Vector3(x, h, -h));
}

ShapeBuilder& ShapeBuilder::Box(Vector3 l, Vector3 u) {
    Quad(Vector3(l.x, l.y, l.z), Vector3(l.x, l.y, u.z), Vector3(l.x, u.y, u.z), Vector3(l.x, u.y, l.z));  // -x
    Quad(Vector3(u.x, l.y, l.z), Vector3(u.x, u.y, l.z), Vector3(u.x, u.y, u.z), Vector3(u.x, l.y, u.z));  // +x
    Quad(Vector3(l.x, l.y, l.z), Vector3(u.x, l.y, l.z), Vector3(u.x, l.y, u.z), Vector3(l.x, l.y, u.z));  // -y
    Quad(Vector3(l.x, u.y, l.z), Vector3(l.x, u.y, u.z), Vector3(u.x, u.y, u.z), Vector3(u.x, u.y, l.z));  // +y
    Quad(Vector3(l.x, l.y, l.z), Vector3(l.x, u.y, l.z), Vector3(u.x, u.y, l.z), Vector3(u.x, l.y, l.z));  // -z
    Quad(Vector3(l.x, l.y, u.z), Vector3(u.x, l.y, u.z), Vector3(u.x, u.y, u.z), Vector3(l.x, u.y, u.z));  // +z
    return *this;
}

Ms3dFixture ShapeBuilder::Build() const {
    Ms3dFixture f;
    f.vertices = vertices_;
    f.triangles = triangles_;
    Ms3dFixtureGroup group;
    for (size_t i = 0; i < triangles_.size(); ++i) group.triangles.push_back(uint16_t(i));
    group.material = 0xFF;
    f.groups = {group};
    return f;
}

TestWorld::TestWorld(float gravity) {
    GameSrand(12345);
    g_gameMode = GameMode::SinglePlayer;
    g_screenState = ScreenId::InGame;
    g_frameTime = 1.0f;
    std::memset(g_keys, 0, sizeof g_keys);
    g_keyLatch = 0;
    g_fireButton = 0;
    g_soundEnabled = 0;
    SetVirtualCursor(true, 320, 240);
    g_levelKills = 0;
    g_killTarget = 100;
    g_levelEndTimer = 0;
    g_careerMode = 0;
    g_difficulty = Difficulty::Normal;
    g_levelNumber = 1;
    g_saveCareerHook = SaveCareer;  // as the game's start-up installs it
    ClearEffectMarks();
    // No LAN game: an empty queue, no accepted client, no packet.
    g_clientPacket = ClientPacket{};
    g_hostPacket.state = HostState::Idle;
    g_hostPacket.frags[0] = g_hostPacket.frags[1] = 0;
    FreeNetEvents();
    g_acceptedClientId = -1;
    g_remoteKeyLatch = 0;
    g_hostSentThisFrame = 0;
    g_spawnBloodBurst = 0;
    g_spawnImpactSmoke = 0;
    for (Prize& prize : g_prizes) prize = Prize{{0, 0, 0}, PrizeKind::None, 0};
    FillWeaponSpecs();
    g_lastSpawnPoint = -1;
    for (SpawnPoint& point : g_spawnPoints) point = SpawnPoint{{0, 0, 0}, 0};

    SimulatorSizeInfo sizes;
    sizes.rigidBodiesCount = 50;
    sizes.geometriesCount = 50;
    g_simulator = CreateSimulator(sizes, Vector3(0, -gravity, 0));
    g_simulator->SetMaterial(0, 0.0f, 0.1f);
    for (Player& p : g_players) p = Player();
    for (Monster& m : g_monsters) m = Monster();
    PlacePlayer(Vector3(0, 0, 0), Vector3(1, 0, 0));

    g_mapModel = new Ms3dModel;
    g_mapCollision = newCollisionModel3D();
    g_mapCollision->CloseMesh();
    SetHitbox(ShapeBuilder().Box(Vector3(-1, -1.5f, -1), Vector3(1, 2.7f, 1)).Build());
}

TestWorld::~TestWorld() {
    DestroySimulator(g_simulator);
    g_simulator = nullptr;
    for (Player& p : g_players) p.body = nullptr;
    for (Monster& m : g_monsters) m = Monster();
    delete g_mapModel;
    g_mapModel = nullptr;
    delete g_mapCollision;
    g_mapCollision = nullptr;
    delete g_lightModel;  // left by a level end
    g_lightModel = nullptr;
    delete g_monsterHitbox1;
    g_monsterHitbox1 = nullptr;
    delete g_monsterHitbox2;
    g_monsterHitbox2 = nullptr;
    delete g_playerHitbox;
    g_playerHitbox = nullptr;
    delete s_hitboxModel;
    s_hitboxModel = nullptr;
    SetVirtualCursor(false);
    // Back to the values the game starts with, for the tests that follow.
    g_gameMode = GameMode::SinglePlayer;
    g_screenState = ScreenId::MainMenu;
    g_frameTime = 0;
    g_soundEnabled = 1;
    g_levelKills = 0;
    g_killTarget = 0;
    g_levelEndTimer = 0;
    g_careerMode = 0;
    g_difficulty = 0;
    g_levelNumber = 1;
    g_lastSpawnPoint = -1;
    g_fireButton = 0;
    std::memset(g_keys, 0, sizeof g_keys);
    g_keyLatch = 0;
}

void TestWorld::SetMap(const Ms3dFixture& map) {
    delete g_mapModel;
    g_mapModel = ParseModel(map);
    delete g_mapCollision;
    g_mapCollision = newCollisionModel3D();
    g_mapModel->BuildMapCollision();
    BuildTerrainMesh(g_simulator);
}

namespace {
// Both teams' hitboxes from the model, which the world keeps until the next one.
void BuildHitboxes(Ms3dModel* model) {
    delete s_hitboxModel;
    s_hitboxModel = model;
    delete g_monsterHitbox1;
    g_monsterHitbox1 = newCollisionModel3D();
    model->BuildMonsterHitbox1();
    delete g_monsterHitbox2;
    g_monsterHitbox2 = newCollisionModel3D();
    model->BuildMonsterHitbox2();
    delete g_playerHitbox;
    g_playerHitbox = newCollisionModel3D();
    model->BuildPlayerHitbox();
}
}  // namespace

void TestWorld::SetHitbox(const Ms3dFixture& box) { BuildHitboxes(ParseModel(box)); }

Player& TestWorld::PlacePlayer(Vector3 at, Vector3 viewDir) {
    Player& p = g_players[0];
    if (p.body) p.body->SetActive(false);  // the earlier body leaves the world
    p.Init(g_simulator, &at, &viewDir, 0);
    p.SetFlatAxes();
    g_cameraPos = at;
    g_cameraDir = viewDir;
    return p;
}

Monster& TestWorld::PlaceMonster(int i, Vector3 at, float health) {
    Monster& m = g_monsters[i];
    if (m.body) m.body->SetActive(false);
    m.Init(g_simulator, at, i);
    m.team = 2;
    m.health = health;
    m.deathTimer = 0;
    m.position = at;
    m.chaseDir = Vector3(0, 0, 1);
    return m;
}

Player& TestWorld::PlaceOpponent(Vector3 at, Vector3 viewDir) {
    Player& p = g_players[1];
    if (p.body) p.body->SetActive(false);
    p.Init(g_simulator, &at, &viewDir, 1);
    p.team = 2;
    p.body->SetActive(true);
    p.health = 100;
    p.deathTimer = p.animTimer = 0;
    p.SetFlatAxes();
    return p;
}

void TestWorld::SetSpawnPoints(const std::vector<Vector3>& points, float readyTimer) {
    g_lastSpawnPoint = int32_t(points.size()) - 1;
    for (size_t k = 0; k < points.size(); ++k)
        g_spawnPoints[k] = SpawnPoint{{points[k].x, points[k].y, points[k].z}, readyTimer};
}

void TestWorld::Shoot(int weapon) {
    Player& p = g_players[0];
    p.weapon = p.shownWeapon = weapon;
    p.ammo[weapon] = 10;
    p.weaponRaise = 1.0f;
    p.fireTimer = g_weaponSpecs[weapon].fireInterval;
    g_fireButton = 1;
    p.UpdateWeapon(true);
    g_fireButton = 0;
}

#include "game/board/BoardSceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardModels.h"
#include "game/board/BoardTile.h"
#include "game/board/BossEmerge.h"
#include "game/board/CameraMove.h"
#include "game/board/DiceThrowerPrecalc.h"
#include "game/board/GameManager.h"
#include "game/board/MainBoard.h"
#include "game/board/PlayerMovement.h"
#include "game/board/TileArt.h"

namespace tl {

namespace {

using namespace models;

Mat4 At(const Vec3& p, const Quat& r = Quat(1, 0, 0, 0), const Vec3& s = Vec3(1)) { return math::TRS(p, r, s); }

std::shared_ptr<Material> Lit(const Color& c, const char* name, float gloss = 0.f) {
    auto m = std::make_shared<Material>("Lit", name);
    m->SetColor(c);
    if (gloss > 0) m->SetFloat("_Glossiness", gloss);
    return m;
}

// Icons are built standing up (+Y) and turned so that the icon node's own rotation (90 degrees
// about x after 180 about z) stands them up again on the tile.
std::shared_ptr<Mesh> Icon(std::shared_ptr<Mesh> upright) {
    const Quat iconRotation = math::AngleAxis(90, math::Right()) * math::AngleAxis(180, math::Forward());
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*upright, glm::mat4_cast(glm::inverse(iconRotation)));
    mesh->MarkDirty();
    return mesh;
}

std::shared_ptr<Mesh> Join(std::initializer_list<std::pair<std::shared_ptr<Mesh>, Mat4>> parts) {
    auto mesh = std::make_shared<Mesh>();
    for (const auto& [part, m] : parts) mesh->Append(*part, m);
    mesh->MarkDirty();
    return mesh;
}

std::shared_ptr<Mesh> FlyOutEnemyMesh() {
    return Join({{meshes::Sphere(0.28f, 8, 6, kViolet), At({0, 0, 0})},
                 {meshes::Sphere(0.07f, 6, 4, kGold), At({-0.1f, 0.06f, 0.24f})},
                 {meshes::Sphere(0.07f, 6, 4, kGold), At({0.1f, 0.06f, 0.24f})}});
}

Vec3 RingPosition(const BoardLayout& layout, int i) {
    const float s = layout.spacing;
    const float half = 5.f * s;
    const int side = i / 10;
    const float k = static_cast<float>(i % 10) * s;
    switch (side) {
        case 0: return {-half + k, 0, -half};
        case 1: return {half, 0, -half + k};
        case 2: return {half - k, 0, half};
        default: return {-half, 0, half - k};
    }
}

}  // namespace

std::shared_ptr<TileArt> BuildTileArt(const BoardContent& content) {
    auto art = std::make_shared<TileArt>();
    const float h = content.tuning.tileThickness * 2.f;
    const float w = content.layout.tileSize;
    const float c = content.layout.cornerSize;
    art->normalTile = meshes::BevelledSlab({w, h, w}, 0.09f, 3, kCream);
    art->normalTileCorner = meshes::BevelledSlab({c, h, c}, 0.14f, 3, kCream);
    art->combatTile = meshes::BevelledSlab({w, h, w}, 0.09f, 3, kCoral);
    art->combatTileCorner = meshes::BevelledSlab({c, h, c}, 0.14f, 3, kCoral);
    art->eliteCombatTile = meshes::BevelledSlab({w, h, w}, 0.09f, 3, kViolet);
    art->eliteCombatTileCorner = meshes::BevelledSlab({c, h, c}, 0.14f, 3, kViolet);
    art->armoryTile = meshes::BevelledSlab({w, h, w}, 0.09f, 3, kSky);
    // One family: the same soft sheen on every tile; gold is warmer and shinier.
    art->normalTileMat = Lit(Color::White(), "normalTileMat", 0.2f);
    art->gold = Lit(kGold, "gold", 0.75f);
    art->gold->SetColor("_EmissionColor", {0.12f, 0.08f, 0.f, 1});
    art->iconMat = Lit(Color::White(), "icon", 0.3f);
    for (int k = 0; k < kTileTypeCount; ++k) art->icons[static_cast<size_t>(k)] = Icon(TileEmblem(static_cast<TileType>(k)));
    art->flyOutEnemy = FlyOutEnemyMesh();
    art->flyOutEnemyMat = Lit(Color::White(), "flyOutEnemy");
    return art;
}

void RegisterBoardTemplates(const BoardContent& content) {
    // A warm glow round the tile's foot, on the plate: the tile itself keeps its look.
    const float y = -content.tuning.tileThickness + 0.01f;
    auto shine = [y](float size) {
        return [y, size](Scene& scene) {
            GameObject* fx = GameObject::Create("tileShineFX", &scene);
            fx->node().SetLocalPosition({0, y, 0});
            auto mat = std::make_shared<Material>("Unlit", "shine");
            mat->SetColor({1.f, 0.86f, 0.35f, 0.9f});
            mat->blend = BlendMode::Additive;
            mat->doubleSided = true;
            auto* glow = fx->AddComponent<MeshRenderer>(TileGlow(size), mat);
            glow->castShadows = false;
            return fx;
        };
    };
    // The enemy figure that flies from the boss to a fight tile (content names it in GameAssets).
    Resources::RegisterTemplate(kFlyOutEnemyTemplate, [](Scene& scene) {
        GameObject* figure = GameObject::Create("FlyOutEnemy", &scene);
        figure->AddComponent<MeshRenderer>(FlyOutEnemyMesh(), Lit(Color::White(), "flyOutEnemy"));
        return figure;
    });
    Resources::RegisterTemplate("Board/TileShine", shine(content.layout.tileSize));
    Resources::RegisterTemplate("Board/TileShineCorner", shine(content.layout.cornerSize));
}

void BuildBoardScene(Scene& scene) {
    auto content = BoardContent::LoadedOrLog();
    if (!content) return;
    RegisterBoardTemplates(*content);
    const BoardTuning& tuning = content->tuning;
    const BoardLayout& layout = content->layout;

    // Camera with the UI camera as its first child, the overview pose, the light.
    GameObject* camObj = GameObject::Create("Main Camera", &scene);
    camObj->SetTag("MainCamera");
    camObj->node().SetPositionAndRotation(content->camera.game.position, content->camera.game.Rotation());
    auto* camera = camObj->AddComponent<Camera>();
    camera->fieldOfView = content->camera.game.fieldOfView;
    camera->backgroundColor = {0.58f, 0.82f, 0.96f, 1};
    GameObject* uiCamObj = GameObject::CreateChild(camObj->node(), "UI Camera");
    auto* uiCamera = uiCamObj->AddComponent<Camera>();
    uiCamera->fieldOfView = camera->fieldOfView;
    uiCamera->clearFlags = CameraClearFlags::DepthOnly;
    uiCamera->cullingMask = 0;
    uiCamera->depth = 1;
    auto* cameraMove = camObj->AddComponent<CameraMove>();

    GameObject* fullBoard = GameObject::Create("FullBoardCamera", &scene);
    fullBoard->node().SetPositionAndRotation(content->camera.fullBoard.position, content->camera.fullBoard.Rotation());
    auto* fullBoardCam = fullBoard->AddComponent<Camera>();
    fullBoardCam->fieldOfView = content->camera.fullBoard.fieldOfView;
    fullBoardCam->SetEnabled(false);
    // Both poses keep the whole plate in view: its box from its underside to the tiles' tops.
    const float plateSize = 10.f * layout.spacing + layout.cornerSize + 0.8f;
    const float plateBottom = -2.f * tuning.tileThickness - 0.3f;
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f})
            for (float y : {plateBottom, 0.f}) cameraMove->framedPoints.push_back({x * plateSize, y, z * plateSize});
    cameraMove->overview = fullBoardCam;

    GameObject* sun = GameObject::Create("Sun", &scene);
    sun->node().SetRotation(math::Euler(50, 150, 0));  // from behind the board, over the left: shadows fall towards the player
    auto* light = sun->AddComponent<Light>();
    light->color = {1.f, 0.96f, 0.88f, 1};
    light->intensity = 1.05f;
    light->shadows = true;
    RenderSettings::ambientLight = {0.52f, 0.55f, 0.62f, 1};

    // The hero's figure: the root hops, its body squashes.
    GameObject* hero = GameObject::Create("Player", &scene);
    // On the start tile from the first frame, so the camera takes its offset from there.
    hero->node().SetPosition(RingPosition(layout, 0));
    AddHeroFigure(hero->node());
    hero->AddComponent<PlayerMovement>();

    // The board and its tiles.
    GameObject* boardObj = GameObject::Create("MainBoard", &scene);
    GameObject* plate = GameObject::CreateChild(boardObj->node(), "BoardPlate");
    plate->node().SetLocalPosition({0, -2.f * tuning.tileThickness - 0.15f, 0});
    plate->AddComponent<MeshRenderer>(meshes::BevelledSlab({plateSize, 0.3f, plateSize}, 0.25f, 3, kGrass), Lit(Color::White(), "plate"));
    // The felt on top: lighter in the middle, darker towards the rim, with a faint sheen, so
    // the plate is never one flat colour.
    GameObject* felt = GameObject::CreateChild(plate->node(), "Felt");
    felt->node().SetLocalPosition({0, 0.155f, 0});
    felt->AddComponent<MeshRenderer>(models::Felt(plateSize - 0.5f, kGrass), Lit(Color::White(), "felt", 0.12f));
    // The shadow map covers the plate and what stands or hops on it, and stays put.
    light->shadow.area = Bounds{{0, 1.f, 0}, {plateSize * 0.5f, 1.6f, plateSize * 0.5f}};

    auto art = BuildTileArt(*content);
    auto* board = boardObj->AddComponent<MainBoard>();
    board->tileThickness = tuning.tileThickness;
    board->playerTimeBetweenTiles = tuning.playerTimeBetweenTiles;
    board->jumpHeight = tuning.jumpHeight;
    board->movementCurve = tuning.movementCurve;
    board->prLoopHealthMultiplier = tuning.prLoopHealthMultiplier;
    board->prLoopDamageMultiplier = tuning.prLoopDamageMultiplier;
    board->totalLoops = tuning.totalLoops;
    board->arena = tuning.arena;
    board->bossArena = tuning.bossArena;
    board->fullBoardCameraRef = fullBoardCam;
    board->art = art;
    for (int i = 0; i < static_cast<int>(layout.tiles.size()); ++i) {
        const TileSpec& tileEntry = layout.tiles[static_cast<size_t>(i)];
        GameObject* tileObj = GameObject::CreateChild(boardObj->node(), "tile");
        // Origins sit one tile thickness below the top, so every TilePosition lies at y = 0.
        tileObj->node().SetLocalPosition(RingPosition(layout, i) - math::Up() * tuning.tileThickness);
        tileObj->AddComponent<MeshRenderer>(tileEntry.isCorner ? art->normalTileCorner : art->normalTile, art->normalTileMat);
        auto* tile = tileObj->AddComponent<BoardTile>();
        tile->tileType = tileEntry.tileType;
        tile->isCorner = tileEntry.isCorner;
        tile->combatStrength = tileEntry.combatStrength;
        tile->flipInitAnimation = tileEntry.flipInitAnimation;
        tile->passGoCoins = tuning.passGoCoins;
        board->tiles.push_back(tile);
    }
    board->SetIdx();

    // The boss in the middle of the ring: three stages, each with a shell of chips.
    GameObject* bossRoot = GameObject::CreateChild(boardObj->node(), "BossEmerge");
    bossRoot->node().SetLocalPosition({0, -0.3f, 2.6f});
    // Unturned: the figure faces -Z, towards the board camera.
    auto* emerge = bossRoot->AddComponent<BossEmerge>();
    const Color stageColors[3] = {{0.55f, 0.36f, 0.62f}, {0.78f, 0.32f, 0.42f}, {0.9f, 0.22f, 0.2f}};
    const float stageScales[3] = {0.7f, 0.9f, 1.15f};
    for (int s = 0; s < 3; ++s) {
        GameObject* stage = GameObject::CreateChild(bossRoot->node(), "BossLevel" + std::to_string(s));
        stage->node().SetLocalScale(Vec3(stageScales[s]));
        auto bossMat = Lit(Color::White(), "boss", 0.3f);
        bossMat->SetColor("_RimColor", {1.f, 0.6f, 0.5f, 0.5f});
        stage->AddComponent<MeshRenderer>(Boss(stageColors[s], s), bossMat);
        // The body's round bulk (BossMesh), so the dice bounce off the figure in their tray.
        auto* body = stage->AddComponent<SphereCollider>();
        body->radius = 0.7f;
        body->center = {0, 0.7f, 0};
        BossLevel level;
        level.obj = stage;
        for (int c = 0; c < 6; ++c) {
            GameObject* chip = GameObject::CreateChild(bossRoot->node(), "Chip");
            const float a = static_cast<float>(c) * math::kPi / 3.f;
            chip->node().SetLocalPosition({std::cos(a) * 0.6f, 0.8f, std::sin(a) * 0.6f});
            chip->AddComponent<MeshRenderer>(meshes::Box(Vec3(0.22f), stageColors[s]), Lit(Color::White(), "chip"));
            chip->AddComponent<BossChip>()->floorY = 0.11f;  // on the plate, in the boss root's space
            chip->SetActive(false);
            level.chips.push_back(chip);
        }
        emerge->levels.push_back(level);
    }
    GameObject* burst = GameObject::CreateChild(bossRoot->node(), "LevelUpFx");
    burst->node().SetLocalPosition({0, 0.8f, 0});
    auto burstMat = std::make_shared<Material>("Unlit", "burst");
    burstMat->SetColor({1.f, 0.85f, 0.4f, 0.5f});
    burstMat->blend = BlendMode::Additive;
    burst->AddComponent<MeshRenderer>(meshes::Sphere(1.f, 16, 10, Color::White()), burstMat);
    burst->SetActive(false);
    emerge->levelUpFxs.push_back(burst);
    board->bossEmerge = emerge;
    board->bossAnimator = bossRoot;

    // The dice, their tray and the thrower.
    GameObject* tray = GameObject::CreateChild(boardObj->node(), "DiceBoundary");
    GameObject* thrower = GameObject::CreateChild(boardObj->node(), "DiceThrower");
    thrower->node().SetLocalPosition(content->dice.throwerPosition);
    auto* dice = thrower->AddComponent<DiceThrowerPrecalc>();
    dice->settings = content->dice;
    dice->boundarySource = tray;
    dice->player = hero;
    dice->trayContents = {bossRoot};
    auto dieMat = Lit(Color::White(), "die", 0.45f);
    for (int i = 0; i < 2; ++i) {
        GameObject* die = GameObject::CreateChild(boardObj->node(), "Die" + std::to_string(i));
        die->node().SetLocalPosition({i == 0 ? -0.8f : 0.8f, -0.3f + content->dice.dieSize * 0.5f, -1.5f});
        die->AddComponent<MeshRenderer>(meshes::Die(content->dice.dieSize, {0.99f, 0.97f, 0.94f, 1}, {0.13f, 0.14f, 0.3f, 1}), dieMat);
        dice->diceSource[static_cast<size_t>(i)] = die;
    }
}

int RegisterBoardScene() { return SceneManager::RegisterScene(kBoardSceneName, BuildBoardScene); }

}  // namespace tl

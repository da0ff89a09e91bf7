/*
 * Turns enemy content into templates that Resources builds from by name. LoadEnemyContent reads
 * the content and registers a builder for each file that read without new problems; a builder
 * holds its own copy of the data and runs later, whenever a copy is wanted. BuildEnemy then puts
 * one enemy together under an inactive root: body, value components, states, weapons. The value
 * components have to be on the root before states and weapons, because Bind looks them up there
 * while those are being made.
 */
#include <algorithm>
#include <map>
#include <memory>
#include "engine/anim/ParticleSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/ContentReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/enemies/CombatLayers.h"
#include "game/enemies/Enemy.h"
#include "engine/nav/NavAgent.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/EnemyCombat.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyLogic.h"
#include "game/enemies/EnemyLogicStates.h"
#include "game/enemies/EnemyModels.h"
#include "game/enemies/EnemyValues.h"
#include "game/enemies/EnemyWeapons.h"

namespace tl {

namespace {

// BuildEnemy hands this name to EnemyJumpPrediction and RegisterEnemyProjectiles registers it. If
// the two differed, SetShootPrediction would find no template and show no arrows.
constexpr const char* kJumpArrowTemplate = "Enemies/JumpArrow";

// Makes a new material on each call, so sharing is up to the caller: BuildEnemy keeps the body's
// in KindArt, while the stars, shots and arrows get one per object.
std::shared_ptr<Material> Lit(const Color& c, const std::string& name) {
    auto m = std::make_shared<Material>("Lit", name);
    m->SetColor(c);
    m->SetFloat("_Glossiness", 0.25f);
    return m;
}

// Adds the value component that content names and fills it from the field table. Fields are
// fetched with at(), so each key a type asks for has to be present. An unknown component name
// gives the plain base, which needs only moveSpeed.
EnemyLogicValuesBase* AddValues(GameObject& go, const EnemyValuesData& v) {
    auto get = [&](const char* k) { return v.fields.at(k); };
    EnemyLogicValuesBase* out = nullptr;
    if (v.component == "EnemyLogicValuesTest") {
        auto* t = go.AddComponent<EnemyLogicValuesTest>();
        t->idleDuration = get("idleDuration");
        t->attackRange = get("attackRange");
        t->damage = get("damage");
        out = t;
    } else if (v.component == "EnemySomeTypeValues") {
        auto* s = go.AddComponent<EnemySomeTypeValues>();
        s->stunDuration = get("stunDuration");
        s->jumpDistance = get("jumpDistance");
        s->jumpDuration = get("jumpDuration");
        s->jumpHeight = get("jumpHeight");
        out = s;
    } else {
        out = go.AddComponent<EnemyLogicValuesBase>();
    }
    // moveSpeed belongs to the base class, so it is set once here for whichever type was made.
    out->moveSpeed = get("moveSpeed");
    return out;
}

// Finds the value component on the root by its type name and returns the first match, or null.
// Bind calls this while the enemy is being built, so a component added later would not be found.
Component* ValuesOf(GameObject& root, const std::string& component) {
    for (EnemyLogicValuesBase* v : root.GetComponents<EnemyLogicValuesBase>()) {
        // The derived types are also EnemyLogicValuesBase, so the base name matches only when both
        // derived casts fail. Without that, asking for the base could return a derived component.
        const bool match = (component == "EnemyLogicValuesTest" && dynamic_cast<EnemyLogicValuesTest*>(v)) ||
                           (component == "EnemySomeTypeValues" && dynamic_cast<EnemySomeTypeValues*>(v)) ||
                           (component == "EnemyLogicValuesBase" && !dynamic_cast<EnemyLogicValuesTest*>(v) &&
                            !dynamic_cast<EnemySomeTypeValues*>(v));
        if (match) return v;
    }
    return nullptr;
}

// Fills a bound number. The constant is stored in either case; with no component named it stays a
// plain constant, otherwise the value comes from a member of the root's value component.
void Bind(ZarnFuncFloat& f, const BoundNumber& n, GameObject& root) {
    f._value = n.constant;
    if (n.component.empty()) return;
    f.objectRef = &root;
    f.functionOwner = ValuesOf(root, n.component);
    f.funcName = n.member;
    // The first letter picks the kind of member, following the names in RegisterEnemyValueMembers.
    // With jumpDistance at 10, "jumpDistance" reads the raw field, 10, while "JumpDistance" goes
    // through the method and gives 11.2.
    f.methodType = (n.member[0] >= 'A' && n.member[0] <= 'Z') ? MethodType::Property : MethodType::Field;
}

// Takes only the constant part of a number, so a binding given for one of these keys is not
// followed. The delays before and after attacks and spawns are read this way.
float Constant(const EnemyStateData& s, const char* key) { return s.numbers.at(key).constant; }

// Wires the template-level events of a state: the actions content names.
void WireActions(EnemyLogicStateBase& state, const std::vector<std::string>& actions, Event<>& event, GameObject& root) {
    // Each action subscribes a handler of its own, so one event can carry several actions.
    for (const std::string& action : actions) {
        // The handlers keep a Ref to the root and look up the component when the event fires, not
        // now. BuildEnemy makes the bow and the jump prediction after the states, so a lookup at
        // this point would find neither.
        Ref<GameObject> owner(&root);
        if (action == "ChargeBow") {
            event.Subscribe([owner] {
                if (GameObject* r = owner.get())
                    if (auto* bow = r->GetComponentInChildren<EnemyBow>(true)) bow->ChargeAttack();
            });
        } else if (action == "PredictJump") {
            event.Subscribe([owner] {
                GameObject* r = owner.get();
                auto* p = r ? r->GetComponentInChildren<EnemyJumpPrediction>(true) : nullptr;
                Vec3 hero;
                if (p && enemy_combat::HeroPosition(&hero)) {
                    const Vec3 d = enemy_combat::FlatDirection(r->node().position(), hero);
                    // A zero direction gives LookRotation nothing to look along, so the arrows are
                    // then left as they were.
                    if (d != Vec3(0)) p->SetShootPrediction({d});
                }
            });
        } else if (action == "HidePrediction") {
            event.Subscribe([owner] {
                if (GameObject* r = owner.get())
                    if (auto* p = r->GetComponentInChildren<EnemyJumpPrediction>(true)) p->HidePrediction();
            });
        } else {
            // The action name is copied into the handler and compared when the event fires. A name
            // outside this list does nothing.
            event.Subscribe([owner, action] {
                GameObject* r = owner.get();
                EnemyAnimations* a = r ? r->GetComponent<EnemyAnimations>() : nullptr;
                if (!a) return;
                if (action == "Idle") a->Idle();
                else if (action == "Walk") a->Walk();
                else if (action == "Jump") a->Jump();
                else if (action == "Attack") a->Attack();
                else if (action == "Stunned") a->Stunned();
                else if (action == "Knockback") a->Knockback();
            });
        }
    }
    (void)state;
}

// Makes one state as a child object named after it, with the component its type calls for. Numbers
// that should follow the kind's value components go through Bind, the others through Constant.
EnemyLogicStateBase* MakeState(SceneNode& parent, const EnemyStateData& s, GameObject& root) {
    GameObject* go = GameObject::CreateChild(parent, s.name);
    EnemyLogicStateBase* out = nullptr;
    if (s.type == "Idle") {
        auto* st = go->AddComponent<EnemyLogicIdle>();
        Bind(st->idleDuration, s.numbers.at("idleDuration"), root);
        st->progressIdleDuringInterrupt = s.progressIdleDuringInterrupt;
        st->resetIdleTimeAfterInterrupt = s.resetIdleTimeAfterInterrupt;
        out = st;
    } else if (s.type == "MoveToPlayer") {
        auto* st = go->AddComponent<EnemyLogicMoveToPlayer>();
        Bind(st->moveSpeed, s.numbers.at("moveSpeed"), root);
        Bind(st->wantedDistance, s.numbers.at("wantedDistance"), root);
        out = st;
    } else if (s.type == "Attack") {
        auto* st = go->AddComponent<EnemyLogicAttack>();
        st->delayBeforeAttack = Constant(s, "delayBeforeAttack");
        st->delayAfterAttack = Constant(s, "delayAfterAttack");
        st->attackLayerMask = s.attackLayerMask;
        Bind(st->attackRange, s.numbers.at("attackRange"), root);
        Bind(st->damage, s.numbers.at("damage"), root);
        out = st;
    } else if (s.type == "RangedAttack") {
        auto* st = go->AddComponent<EnemyLogicRangedAttack>();
        st->projectileTemplate = s.projectile;
        st->delayBeforeAttack = Constant(s, "delayBeforeAttack");
        st->delayAfterAttack = Constant(s, "delayAfterAttack");
        st->attackLayerMask = s.attackLayerMask;
        Bind(st->moveSpeed, s.numbers.at("moveSpeed"), root);
        Bind(st->damage, s.numbers.at("damage"), root);
        out = st;
    } else if (s.type == "JumpTowardsPlayer" || s.type == "JumpAwayFromPlayer") {
        // Both jump types derive from EnemyLogicJump, so only the creation differs and the three
        // numbers are bound once through the base pointer.
        EnemyLogicJump* st = nullptr;
        if (s.type == "JumpTowardsPlayer") st = go->AddComponent<EnemyLogicJumpTowardsPlayer>();
        else st = go->AddComponent<EnemyLogicJumpAwayFromPlayer>();
        Bind(st->jumpDistance, s.numbers.at("jumpDistance"), root);
        Bind(st->jumpDuration, s.numbers.at("jumpDuration"), root);
        Bind(st->jumpHeight, s.numbers.at("jumpHeight"), root);
        out = st;
    } else {
        // The last branch takes "Spawn" and also every type name not matched above.
        auto* st = go->AddComponent<EnemyLogicSpawn>();
        st->delayBeforeSpawn = Constant(s, "delayBeforeSpawn");
        st->delayAfterSpawn = Constant(s, "delayAfterSpawn");
        for (const auto& rule : s.spawns) st->spawns.push_back({rule.spawnObject, rule.spawnPositions});
        out = st;
    }
    // Each branch above sets out, so it is never null here.
    out->isInterruptable = s.interruptable;
    WireActions(*out, s.onEnter, out->events.onEnteredState, root);
    WireActions(*out, s.onExit, out->events.onExitedState, root);
    return out;
}

// The states of one chain under `parent`, successors linked; returns the start.
EnemyLogicStateBase* MakeChain(SceneNode& parent, const std::vector<EnemyStateData>& states, const std::string& start,
                               GameObject& root) {
    // States are made in a first pass and linked in a second, so a state may name a successor
    // listed after it, or an earlier one to form a loop: with Idle followed by Walk and Walk by
    // Idle, both exist before either link is set. The names are the map's keys, so of two states
    // with the same name the later one is linked to.
    std::map<std::string, EnemyLogicStateBase*> made;
    for (const EnemyStateData& s : states) made[s.name] = MakeState(parent, s, root);
    for (const EnemyStateData& s : states)
        if (!s.next.empty()) made[s.name]->nextState = made[s.next];
    // A start name that matches no state gives null.
    return made.count(start) ? made[start] : nullptr;
}

// A one-shot burst for the enemy's death. Speeds, particle sizes, radius and height follow size,
// so a big figure gets a big puff: size 2 gives speeds from 3 to 7 and a radius of 0.6.
ParticleSystem* MakePuff(SceneNode& parent, const Color& color, float size) {
    GameObject* go = GameObject::CreateChild(parent, "DeathPuff");
    go->node().SetLocalPosition({0, size * 0.5f, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.6f;
    // No steady stream: the particles come from the single burst of 18 at time 0.
    ps->rateOverTime = 0;
    ps->bursts = {{0.f, 18}};
    ps->startLifetime = {0.35f, 0.7f};
    ps->startSpeed = {1.5f * size, 3.5f * size};
    ps->startSize = {0.25f * size, 0.5f * size};
    ps->startColor.a = Color::White();
    ps->startColor.b = color;
    ps->shapeRadius = 0.3f * size;
    // Negative gravity lets the particles drift upwards, while the curves below grow them to 1.8
    // times their size and fade them out.
    ps->gravityModifier = -0.1f;
    ps->sizeOverLifetime = Curve::Linear(0, 1, 1, 1.8f);
    ps->alphaOverLifetime = Curve::Linear(0, 1, 1, 0);
    // The puff's object removes itself once the effect has stopped, so it can be used only once;
    // each enemy is built with its own.
    ps->stopAction = StopAction::Destroy;
    return ps;
}

// What every copy of a kind shares: its figure and material, made for the first copy in this
// engine (what the renderer made of them goes with the engine).
struct KindArt {
    std::shared_ptr<Mesh> figure;
    std::shared_ptr<Material> material;
};
struct KindArtCache {
    // Keyed by kind name, not figure name, so two kinds with the same figure still get meshes in
    // their own colours.
    std::map<std::string, KindArt> kinds;
};

// Builds one enemy from its content. The order matters: values before anything bound to them, the
// Enemy component before the weapons that point to it, and activation last.
GameObject* BuildEnemy(const EnemyKindData& kind, Scene& scene) {
    // The first copy of a kind creates an empty entry here. The reference stays good because a
    // std::map does not move its elements.
    KindArt& art = EngineContext::Current().Get<KindArtCache>().kinds[kind.kind];
    GameObject* root = GameObject::Create(kind.kind, &scene);
    root->SetLayer(kLayerEnemy);
    // Inactive while it is put together: the hooks run once the whole enemy exists.
    root->SetActive(false);
    auto* rb = root->AddComponent<Rigidbody>();
    // Kinematic and without gravity, so forces do not push the body around.
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->radius = kind.bodyRadius;
    // A capsule cannot be shorter than its two round ends, so radius 0.6 with height 1 gives 1.2.
    // Its centre at half the height then puts the bottom at y = 0, where the figure stands. The
    // agent below takes the same corrected height.
    capsule->height = std::max(kind.bodyHeight, 2 * kind.bodyRadius);
    capsule->center = {0, capsule->height * 0.5f, 0};
    NavAgentParams walk;
    walk.acceleration = kind.agentAcceleration;
    walk.radius = kind.bodyRadius;
    walk.height = capsule->height;
    walk.updateRotation = false;  // the logic turns the model
    root->AddComponent<NavAgent>(walk);
    root->AddComponent<EnemyAnimations>();
    // Has to come before the states, the bow and the sword, whose Bind calls search the root for
    // these components.
    for (const EnemyValuesData& v : kind.values) AddValues(*root, v);

    // Two levels, so that turning and scaling stay apart: the logic gets Model and Enemy gets Body
    // as its enemyScaler. The sword hangs under Model, so it turns with the figure but does not
    // take on Body's scale.
    GameObject* model = GameObject::CreateChild(root->node(), "Model");
    GameObject* body = GameObject::CreateChild(model->node(), "Body");
    body->node().SetLocalScale(Vec3(kind.figureScale));
    // Only the first copy builds the mesh and material; later copies reuse them. The colour is
    // already in the mesh, so the material is white.
    if (!art.figure) {
        art.figure = enemy_models::Figure(kind.figure, kind.color);
        art.material = Lit(Color::White(), kind.kind);
    }
    body->AddComponent<MeshRenderer>(art.figure, art.material);
    GameObject* stars = GameObject::CreateChild(root->node(), "StunStars");
    // Puts the stars a little above the scaled figure: body height 2 at scale 1.5 gives 3.25.
    stars->node().SetLocalPosition({0, kind.bodyHeight * kind.figureScale + 0.25f, 0});
    stars->AddComponent<MeshRenderer>(enemy_models::StunStars(), Lit(Color::White(), "stunStars"));

    auto* enemy = root->AddComponent<Enemy>();
    enemy->enemyType = static_cast<Enemy::EnemyType>(kind.enemyType);
    enemy->startMaxHealth = kind.startMaxHealth;
    enemy->experience = kind.experience;
    enemy->coins = kind.coins;
    enemy->gems = kind.gems;
    enemy->enemyScaler = body;
    enemy->stunEffect = stars;
    enemy->deathEffects = MakePuff(root->node(), kind.color, kind.figureScale);
    auto* logic = root->AddComponent<EnemyLogic>();
    logic->model = model;

    GameObject* states = GameObject::CreateChild(root->node(), "States");
    logic->startState = MakeChain(states->node(), kind.states, kind.startState, *root);
    // Stun and knockback are made for each kind and handed to the logic directly. They are not
    // part of the content's chain, so no state there has to name them.
    GameObject* stunGo = GameObject::CreateChild(states->node(), "Stun");
    auto* stun = stunGo->AddComponent<EnemyLogicStun>();
    // The handlers hold a Ref, so a stun that ends after the stars are gone touches nothing.
    Ref<GameObject> starsRef(stars);
    stun->events.onEnteredState.Subscribe([starsRef] {
        if (GameObject* s = starsRef.get()) s->SetActive(true);
    });
    stun->events.onExitedState.Subscribe([starsRef] {
        if (GameObject* s = starsRef.get()) s->SetActive(false);
    });
    logic->stunState = stun;
    logic->knockbackState = GameObject::CreateChild(states->node(), "Knockback")->AddComponent<EnemyLogicKnockback>();
    // A kind may have a second chain for its death. It sits under its own holder, apart from the
    // normal states, and is reached through deathEvents.
    if (!kind.deathStart.empty()) {
        GameObject* holderGo = GameObject::CreateChild(root->node(), "DeathEvents");
        auto* holder = holderGo->AddComponent<EnemyLogicDeathEvents>();
        holder->startState = MakeChain(holderGo->node(), kind.deathStates, kind.deathStart, *root);
        logic->deathEvents = holder;
    }
    if (kind.bow) {
        GameObject* bowGo = GameObject::CreateChild(root->node(), "Bow");
        auto* bow = bowGo->AddComponent<EnemyBow>();
        Bind(bow->damage, kind.bow->damage, *root);
        bow->numberOfShots = kind.bow->numberOfShots;
        bow->attackGround = kind.bow->attackGround;
        bow->areaOfAttackRange = kind.bow->areaOfAttackRange;
        bow->arrowTemplate = kind.bow->arrowTemplate;
        bow->chargeDuration = kind.bow->chargeDuration;
        bow->timeBetweenShots = kind.bow->timeBetweenShots;
        // Set here, so that EnemyBow::Awake does not have to search the parents for it.
        bow->enemy = enemy;
    }
    if (kind.sword) {
        // Under the model, turned so that its +Z is where the figure faces.
        GameObject* swordGo = GameObject::CreateChild(model->node(), "Sword");
        swordGo->node().SetLocalRotation(math::AngleAxis(180, math::Up()));
        auto* sword = swordGo->AddComponent<EnemySword>();
        Bind(sword->damage, kind.sword->damage, *root);
        sword->swingChargeUpDuration = kind.sword->swingChargeUpDuration;
        sword->timeBetweenSwings = kind.sword->timeBetweenSwings;
        sword->range = kind.sword->range;
        sword->hitMask = kind.sword->hitMask;
        sword->enemy = enemy;
    }
    if (kind.jumpPrediction) {
        GameObject* p = GameObject::CreateChild(root->node(), "JumpPrediction");
        p->AddComponent<EnemyJumpPrediction>()->arrowTemplate = kJumpArrowTemplate;
    }
    // Everything is linked by now, so the hooks that run on activation find their references set.
    root->SetActive(true);
    return root;
}

}  // namespace

// The one place where a kind's template name is formed; code that wants to instantiate a kind can
// get the name from here.
std::string EnemyTemplateName(const std::string& kind) { return kEnemyTemplatePrefix + kind; }

// Registers the builder of a kind. The content is copied into shared ownership because the builder
// runs long after the caller's object is gone: in LoadEnemyContent that is a loop variable.
void RegisterEnemyKind(const EnemyKindData& kind) {
    auto data = std::make_shared<const EnemyKindData>(kind);
    Resources::RegisterTemplate(EnemyTemplateName(kind.kind), [data](Scene& scene) { return BuildEnemy(*data, scene); });
}

void RegisterEnemyProjectiles(const EnemyProjectilesData& projectiles) {
    for (const EnemyShotData& s : projectiles.shots) {
        // Each builder captures its own copy, so it does not depend on the caller's list.
        const EnemyShotData shot = s;
        Resources::RegisterTemplate(shot.name, [shot](Scene& scene) {
            GameObject* go = GameObject::Create("EnemyShot", &scene);
            go->SetLayer(kLayerEnemyProjectile);
            go->AddComponent<MeshRenderer>(enemy_models::Shot(shot.color), Lit(Color::White(), "enemyShot"))->castShadows = false;
            // Left with its default values: direction, speed, damage and mask arrive with
            // EnemyProjectile::Shoot.
            go->AddComponent<EnemyProjectile>();
            return go;
        });
    }
    for (const EnemyArrowData& a : projectiles.arrows) {
        const EnemyArrowData data = a;
        Resources::RegisterTemplate(data.name, [data](Scene& scene) {
            GameObject* go = GameObject::Create("EnemyArrow", &scene);
            go->SetLayer(kLayerEnemyProjectile);
            auto* arrow = go->AddComponent<EnemyArrow>();
            GameObject* model = GameObject::CreateChild(go->node(), "Model");
            model->AddComponent<MeshRenderer>(enemy_models::Arrow(), Lit(Color::White(), "enemyArrow"));
            // The mesh sits on a child so that spinning it does not turn the arrow itself, whose
            // rotation also orients the hit box.
            arrow->projectileModel = model;
            arrow->moveSpeedLims = data.moveSpeedLims;
            arrow->accelerateTime = data.accelerateTime;
            arrow->accelerateCurve = data.accelerateCurve;
            arrow->rotateSpeed = data.rotateSpeed;
            arrow->hitMask = data.hitMask;
            return go;
        });
    }
    // Registered whatever the content lists hold, since BuildEnemy refers to it by a fixed name.
    Resources::RegisterTemplate(kJumpArrowTemplate, [](Scene& scene) {
        GameObject* go = GameObject::Create("JumpArrow", &scene);
        auto mat = std::make_shared<Material>("Unlit", "jumpArrow");
        // The mesh is white and the material brings the colour; its alpha of 0.8 shows only with
        // the alpha blending set below.
        mat->SetColor({1.f, 0.35f, 0.25f, 0.8f});
        mat->blend = BlendMode::AlphaBlend;
        auto* r = go->AddComponent<MeshRenderer>(enemy_models::GroundArrow(Color::White()), mat);
        r->castShadows = false;
        return go;
    });
}

// Loads the projectiles first, then each kind. Layers and value members are registered ahead of
// both, so they are in place before any template can be built.
void LoadEnemyContent(ContentProblems& problems, std::vector<TemplateRef>* templates) {
    RegisterCombatLayers();
    RegisterEnemyValueMembers();
    {
        // The count before reading is compared with the count after it, so a file is judged by its
        // own problems only: going from 3 to 3 registers it, going from 3 to 4 skips it and the
        // loop carries on with the next file.
        const size_t before = problems.size();
        const ContentFile file(Resources::ContentPath(std::string("enemies/") + kEnemyProjectilesFile + ".json"), problems);
        EnemyProjectilesData projectiles;
        ReadEnemyProjectiles(file.root(), projectiles);
        if (problems.size() == before) RegisterEnemyProjectiles(projectiles);
    }
    for (const std::string& name : Resources::List("enemies")) {
        // The projectile file lies in the same folder but does not describe a kind, and was
        // handled above.
        if (name == kEnemyProjectilesFile) continue;
        const size_t before = problems.size();
        const ContentFile file(Resources::ContentPath("enemies/" + name + ".json"), problems);
        EnemyKindData kind;
        // The file's name becomes the kind's name, and through EnemyTemplateName its template
        // name.
        kind.kind = name;
        ReadEnemyKind(file.root(), kind, templates);
        if (problems.size() == before) RegisterEnemyKind(kind);
    }
}

}  // namespace tl

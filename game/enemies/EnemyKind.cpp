/*
 * Turns a parsed kind document into EnemyKindData, and the projectile document into
 * EnemyProjectilesData, checking each field on the way. Two tables drive it: one gives the numbers
 * each state type takes, the other the fields each value component has. A problem is reported on
 * its content node and reading goes on where it can, so one pass can gather several. The order
 * inside KindReader::Read matters: value components come first because bound numbers are looked up
 * in them, then jumpPrediction and the bow because actions depend on them, then the states, and
 * the chain checks once a whole list is read.
 */
#include "game/enemies/EnemyKind.h"

#include <algorithm>
#include <memory>
#include <set>
#include "engine/core/ContentReader.h"
#include "engine/core/TextExcerpt.h"
#include "engine/scene/Resources.h"
#include "game/assets/ZarnFunc.h"
#include "game/enemies/EnemyModels.h"
#include "game/enemies/EnemyValues.h"

namespace tl {

namespace {

// One row of the tables below: the JSON key, the number used when the key is absent, the inclusive
// limits, and whether the file may give {"bound": ...} in place of a number.
struct NumberField {
    const char* key;
    float fallback;
    Limits<float> limits;
    bool bindable;
};

constexpr Limits<float> kSeconds{0.f, 600.f};
constexpr Limits<float> kDivisorSeconds{0.01f, 600.f};  // divided by: never 0
constexpr Limits<float> kDistance{0.f, 100.f};
constexpr Limits<float> kDamage{0.f, 100000.f};

// Also the list of state types that exist: State() and IsEnemyStateType() accept exactly its keys.
// The table is a function static, built on the first call, so the reference and iterators into it
// stay valid.
const std::map<std::string, std::vector<NumberField>>& StateNumbers() {
    static const std::map<std::string, std::vector<NumberField>> table{
        {"Idle", {{"idleDuration", 1, kSeconds, true}}},
        {"MoveToPlayer", {{"moveSpeed", 8, kDistance, true}, {"wantedDistance", 3, kDistance, true}}},
        {"Attack",
         {{"delayBeforeAttack", 0.5f, kSeconds, false}, {"delayAfterAttack", 0.5f, kSeconds, false},
          {"attackRange", 1.5f, {0.01f, 100.f}, true}, {"damage", 1, kDamage, true}}},
        {"RangedAttack",
         {{"delayBeforeAttack", 0.5f, kSeconds, false}, {"delayAfterAttack", 0.5f, kSeconds, false},
          {"moveSpeed", 8, {0.01f, 200.f}, true}, {"damage", 1, kDamage, true}}},
        {"JumpTowardsPlayer",
         {{"jumpDistance", 10, kDistance, true}, {"jumpDuration", 1, kDivisorSeconds, true}, {"jumpHeight", 3, kDistance, true}}},
        {"JumpAwayFromPlayer",
         {{"jumpDistance", 10, kDistance, true}, {"jumpDuration", 1, kDivisorSeconds, true}, {"jumpHeight", 3, kDistance, true}}},
        {"Spawn", {{"delayBeforeSpawn", 0.5f, kSeconds, false}, {"delayAfterSpawn", 0.5f, kSeconds, false}}},
    };
    return table;
}

// The fields each value component can be given, which also decides which component names are
// known. A key added here needs its line in MakeValues too; otherwise a binding to that member is
// checked against the component's default instead of the kind's number.
const std::map<std::string, std::vector<NumberField>>& ValueFields() {
    static const std::vector<NumberField> base{{"moveSpeed", 8, kDistance, false}};
    // Copies the shared moveSpeed row and appends the component's own, so every entry can set
    // moveSpeed.
    auto with = [](std::vector<NumberField> more) {
        std::vector<NumberField> all = base;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    static const std::map<std::string, std::vector<NumberField>> table{
        {"EnemyLogicValuesBase", base},
        {"EnemyLogicValuesTest",
         with({{"idleDuration", 1, kSeconds, false}, {"attackRange", 1.5f, kDistance, false}, {"damage", 1, kDamage, false}})},
        {"EnemySomeTypeValues",
         with({{"stunDuration", 2, kSeconds, false}, {"jumpDistance", 10, kDistance, false},
               {"jumpDuration", 1, kDivisorSeconds, false}, {"jumpHeight", 3, kDistance, false}})},
    };
    return table;
}

// Being listed is not enough for ChargeBow, PredictJump and HidePrediction: KindReader::Actions
// also asks for the bow or the jump prediction they work with.
const std::set<std::string>& Actions() {
    static const std::set<std::string> names{"ChargeBow", "PredictJump", "HidePrediction", "Idle", "Walk",
                                             "Jump", "Attack", "Stunned", "Knockback"};
    return names;
}

// A value component filled with the kind's numbers, to read a bound member from at load.
std::unique_ptr<EnemyLogicValuesBase> MakeValues(const EnemyValuesData& v) {
    // The kind's number for `k`, or `d`, the default the component was constructed with.
    auto get = [&](const char* k, float d) {
        auto it = v.fields.find(k);
        return it == v.fields.end() ? d : it->second;
    };
    std::unique_ptr<EnemyLogicValuesBase> out;
    if (v.component == "EnemyLogicValuesTest") {
        auto t = std::make_unique<EnemyLogicValuesTest>();
        t->idleDuration = get("idleDuration", t->idleDuration);
        t->attackRange = get("attackRange", t->attackRange);
        t->damage = get("damage", t->damage);
        out = std::move(t);
    } else if (v.component == "EnemySomeTypeValues") {
        auto s = std::make_unique<EnemySomeTypeValues>();
        s->stunDuration = get("stunDuration", s->stunDuration);
        s->jumpDistance = get("jumpDistance", s->jumpDistance);
        s->jumpDuration = get("jumpDuration", s->jumpDuration);
        s->jumpHeight = get("jumpHeight", s->jumpHeight);
        out = std::move(s);
    } else {
        out = std::make_unique<EnemyLogicValuesBase>();
    }
    // Set after the branches because moveSpeed belongs to the base, which all the components
    // share.
    out->moveSpeed = get("moveSpeed", out->moveSpeed);
    return out;
}

// The first letter decides how BoundMembers looks the member up: "Damage" is a Property, "damage"
// a Field. An empty name counts as a Field.
MethodType MemberKind(const std::string& member) {
    return (!member.empty() && member[0] >= 'A' && member[0] <= 'Z') ? MethodType::Property : MethodType::Field;
}

// A list of physics layer names.
LayerMask ReadMask(const ContentNode& node, const char* key) {
    // An unknown layer is reported and skipped, so the mask then holds only the names that were
    // found. Naming a layer twice changes nothing, since the bits are or-ed together.
    LayerMask mask = 0;
    for (const ContentNode& n : node.List(key, Limits<size_t>{1, 8})) {
        std::string layer;
        if (!n.Get(layer)) continue;
        const int bit = PhysicsLayers::NameToLayer(layer);
        if (bit < 0) n.Fail("no physics layer named \"" + Excerpt(layer) + "\"");
        else mask |= LayerBit(bit);
    }
    return mask;
}

// Reads one kind into `out_`, which also serves as its memory: later fields are checked against
// what earlier ones stored there. Use a fresh reader for each kind, as hasBow_ is never set back
// to false.
class KindReader {
public:
    KindReader(EnemyKindData& out, std::vector<TemplateRef>* templates) : out_(out), templates_(templates) {}

    // Keeps the place beside the name, so that a name which turns out to be unknown can still be
    // reported at its field. With a null `templates_` the name is read but not collected.
    void Template(const ContentNode& node, const char* key, std::string& name) {
        if (!node.Read(key, name)) return;
        if (templates_) templates_->push_back({node.Where(key), name});
    }

    LayerMask Mask(const ContentNode& node, const char* key) { return ReadMask(node, key); }

    // A number or {"bound": "Component.Member"}, checked against `limits` with the kind's values.
    void Number(const ContentNode& node, const NumberField& number, BoundNumber& out) {
        // Set first, so that every early return below leaves a usable constant.
        out.constant = number.fallback;
        if (!node.Has(number.key)) return;
        const ContentNode::json& v = (*node.value())[number.key];
        // Only an object can be a binding; anything else is read as a plain number within the
        // limits.
        if (!v.is_object()) {
            node.Read(number.key, out.constant, number.limits);
            return;
        }
        const ContentNode bound = node.Object(number.key);
        std::string ref;
        // The delays in StateNumbers are such numbers: they take a constant only.
        if (!number.bindable) {
            node.Fail(number.key, "expected a number");
            return;
        }
        if (!bound.Read("bound", ref)) return;
        // Splits at the first dot: "EnemyLogicValuesTest.Damage" gives the component
        // "EnemyLogicValuesTest" and the member "Damage". Any further dot stays in the member and
        // has to match there.
        const size_t dot = ref.find('.');
        if (dot == std::string::npos) {
            bound.Fail("bound", "expected \"Component.Member\", got \"" + Excerpt(ref) + "\"");
            return;
        }
        out.component = ref.substr(0, dot);
        out.member = ref.substr(dot + 1);
        // Searches the components read so far, which is why "values" is read before weapons and
        // states. If two entries share a name, the first is found.
        auto it = std::find_if(out_.values.begin(), out_.values.end(),
                               [&](const EnemyValuesData& d) { return d.component == out.component; });
        if (it == out_.values.end()) {
            bound.Fail("bound", "the kind has no value component " + Excerpt(out.component));
            return;
        }
        // A temporary component carrying the kind's numbers lets the binding be resolved and its
        // limits checked at load, before any enemy exists.
        auto values = MakeValues(*it);
        const auto* getter = BoundMembers::Find<float>(*values, out.member, MemberKind(out.member));
        if (!getter) {
            bound.Fail("bound", Excerpt(out.component) + " has no member named " + Excerpt(out.member));
            return;
        }
        // The number bound to must fit the reader's limits, which can be tighter than those of the
        // value field. A moveSpeed of 0 is allowed in a value component (0..100), but a
        // RangedAttack whose moveSpeed is bound to it fails, because that needs at least 0.01.
        const float now = (*getter)(*values);
        if (now < number.limits.min || now > number.limits.max)
            bound.Fail("bound", Excerpt(ref) + " is " + ToText(now) + ", outside " + ToText(number.limits.min) + ".." +
                                    ToText(number.limits.max));
    }

    // Appends the accepted actions in file order; a rejected one is reported and left out, and the
    // rest are still read.
    void Actions(const ContentNode& node, const char* key, std::vector<std::string>& out) {
        for (const ContentNode& n : node.List(key, Limits<size_t>{0, 8}, true)) {
            std::string action;
            if (!n.Get(action)) continue;
            // The tl:: is needed: inside the class, plain Actions would name this method and not
            // the set of names.
            if (!tl::Actions().count(action)) n.Fail("no action named \"" + Excerpt(action) + "\"");
            else if (action == "ChargeBow" && !hasBow_) n.Fail("ChargeBow needs a \"bow\"");
            else if ((action == "PredictJump" || action == "HidePrediction") && !out_.jumpPrediction)
                n.Fail(action + " needs \"jumpPrediction\": true");
            else out.push_back(action);
        }
    }

    // Fills one state. An unknown type ends the reading early, since the type decides which
    // numbers and extra fields to expect; Read still stores the state, which keeps the list in
    // step with its nodes.
    void State(const ContentNode& s, EnemyStateData& st) {
        s.Read("name", st.name);
        if (!s.Read("state", st.type)) return;
        auto numbers = StateNumbers().find(st.type);
        if (numbers == StateNumbers().end()) {
            s.Fail("state", "no state type named \"" + Excerpt(st.type) + "\"");
            return;
        }
        s.Optional("next", st.next);
        s.Optional("interruptable", st.interruptable);
        // Indexing creates the entry, so `numbers` ends up with every number of the type, holding
        // the fallback where the file gives none.
        for (const NumberField& n : numbers->second) Number(s, n, st.numbers[n.key]);
        if (st.type == "Idle") {
            s.Optional("progressIdleDuringInterrupt", st.progressIdleDuringInterrupt);
            s.Optional("resetIdleTimeAfterInterrupt", st.resetIdleTimeAfterInterrupt);
        }
        if (st.type == "Attack" || st.type == "RangedAttack") st.attackLayerMask = Mask(s, "attackLayerMask");
        if (st.type == "RangedAttack") Template(s, "projectileTemplate", st.projectile);
        if (st.type == "Spawn")
            for (const ContentNode& rule : s.List("spawns", Limits<size_t>{1, 8})) {
                EnemyStateData::Spawn sp;
                Template(rule, "spawnObject", sp.spawnObject);
                for (const ContentNode& p : rule.List("spawnPositions", Limits<size_t>{1, 16})) {
                    std::vector<float> xyz;
                    for (const ContentNode& c : p.Elements(Limits<size_t>{3, 3})) {
                        float f = 0;
                        if (c.Get(f, Limits{-50.f, 50.f})) xyz.push_back(f);
                    }
                    // A coordinate that failed was not pushed, so a position with fewer than three
                    // good numbers is dropped rather than shifted: x and z alone must not become x
                    // and y.
                    if (xyz.size() == 3) sp.spawnPositions.push_back({xyz[0], xyz[1], xyz[2]});
                }
                st.spawns.push_back(std::move(sp));
            }
        Actions(s, "onEnter", st.onEnter);
        Actions(s, "onExit", st.onExit);
    }

    // Names unique, successors and the start known; `mustEnd`: following the successors from
    // the start reaches a state without one (a death chain must end, its holder goes then).
    void Chain(const ContentNode& root, const char* listKey, const char* startKey, std::vector<EnemyStateData>& states,
               const std::string& start, bool mustEnd) {
        // Points into `states`, so the vector must not change during the check. Of two states with
        // the same name the first keeps the entry and the second is reported.
        std::map<std::string, const EnemyStateData*> byName;
        // Lists the nodes again only to place messages at the right state. State i belongs to node
        // i because Read stores one state per listed node, even a faulty one; the loops stop at
        // the shorter of the two.
        const std::vector<ContentNode> nodes = root.List(listKey, Limits<size_t>{0, 32}, true);
        for (size_t i = 0; i < states.size() && i < nodes.size(); ++i) {
            if (!byName.emplace(states[i].name, &states[i]).second)
                nodes[i].Fail("name", "another state is named \"" + Excerpt(states[i].name) + "\"");
        }
        // A second pass, because a successor may stand later in the list than the state naming it.
        for (size_t i = 0; i < states.size() && i < nodes.size(); ++i)
            if (!states[i].next.empty() && !byName.count(states[i].next))
                nodes[i].Fail("next", "no state named \"" + Excerpt(states[i].next) + "\" in " + listKey);
        if (!byName.count(start)) {
            root.Fail(startKey, "no state named \"" + Excerpt(start) + "\" in " + listKey);
            return;
        }
        // Follows "next" from the start and remembers each name, which guarantees that the walk
        // stops. For A -> B -> A the third step finds A already seen: an error for a death chain,
        // but fine for a fighting chain, which may loop and has successors by then.
        std::set<std::string> seen;
        bool hasSuccessor = false;
        for (const EnemyStateData* s = byName[start]; s; ) {
            if (!seen.insert(s->name).second) {
                if (mustEnd) root.Fail(startKey, "the chain from \"" + Excerpt(start) + "\" never ends");
                return;
            }
            hasSuccessor = hasSuccessor || !s->next.empty();
            // An empty or unknown "next" ends the walk; the unknown one was reported above.
            auto it = byName.find(s->next);
            s = it == byName.end() ? nullptr : it->second;
        }
        // Reached only when the walk ran out. A lone start state without "next" fails here, while
        // A -> B with B as the last state passes.
        if (!mustEnd && !hasSuccessor) root.Fail(startKey, "the chain needs a state with a \"next\" (knockbacks need one)");
    }

    void Read(const ContentNode& root) {
        out_.file = root.file();
        std::string type = "Regular";
        root.Read("enemyType", type);
        // The numbers are those of Enemy::EnemyType and must stay in step with it.
        if (type == "Regular") out_.enemyType = 0;
        else if (type == "Elite") out_.enemyType = 1;
        else if (type == "Boss") out_.enemyType = 2;
        else root.Fail("enemyType", "expected Regular, Elite or Boss, got \"" + Excerpt(type) + "\"");
        if (root.Read("figure", out_.figure) && !enemy_models::IsFigure(out_.figure))
            root.Fail("figure", "no figure named \"" + Excerpt(out_.figure) + "\"");
        root.ReadColor("color", out_.color);
        root.Optional("figureScale", out_.figureScale, Limits{0.1f, 10.f});
        root.Read("startMaxHealth", out_.startMaxHealth, Limits{0.01f, 1000000.f});  // health is shown as a fraction of it
        root.Optional("experience", out_.experience, Limits{0, 100});
        root.Optional("coins", out_.coins, Limits{0, 100});
        root.Optional("gems", out_.gems, Limits{0, 100});
        const ContentNode body = root.Object("body");
        body.Read("radius", out_.bodyRadius, Limits{0.05f, 5.f});
        body.Read("height", out_.bodyHeight, Limits{0.1f, 10.f});
        root.Optional("agentAcceleration", out_.agentAcceleration, Limits{0.1f, 1000.f});
        // An entry whose component is missing or unknown is not stored, so a number bound to it is
        // reported as well.
        for (const ContentNode& v : root.List("values", Limits<size_t>{1, 3})) {
            EnemyValuesData d;
            if (!v.Read("component", d.component)) continue;
            auto known = ValueFields().find(d.component);
            if (known == ValueFields().end()) {
                v.Fail("component", "no value component named \"" + Excerpt(d.component) + "\"");
                continue;
            }
            for (const NumberField& n : known->second) {
                // Starts at the fallback, so `fields` holds a number for every known key, given or
                // not.
                float f = n.fallback;
                v.Optional(n.key, f, n.limits);
                d.fields[n.key] = f;
            }
            out_.values.push_back(std::move(d));
        }
        // Must be read before the states: PredictJump and HidePrediction are refused while it is
        // false.
        root.Optional("jumpPrediction", out_.jumpPrediction);
        if (root.Has("bow")) {
            const ContentNode b = root.Object("bow");
            EnemyBowData bow;
            // May be bound, so it relies on the values read above.
            Number(b, {"damage", 1, kDamage, true}, bow.damage);
            b.Read("numberOfShots", bow.numberOfShots, Limits{1, 20});
            b.Optional("attackGround", bow.attackGround);
            b.Optional("areaOfAttackRange", bow.areaOfAttackRange, Limits{0.f, 50.f});
            Template(b, "arrowTemplate", bow.arrowTemplate);
            b.Read("chargeDuration", bow.chargeDuration, kDivisorSeconds);
            b.Optional("timeBetweenShots", bow.timeBetweenShots, kSeconds);
            out_.bow = bow;
            // From here on ChargeBow is accepted in the states' actions.
            hasBow_ = true;
        }
        if (root.Has("sword")) {
            const ContentNode w = root.Object("sword");
            EnemySwordData sword;
            Number(w, {"damage", 1, kDamage, true}, sword.damage);
            w.Read("swingChargeUpDuration", sword.swingChargeUpDuration, kDivisorSeconds);
            w.Optional("timeBetweenSwings", sword.timeBetweenSwings, kSeconds);
            w.Read("range", sword.range, Limits{0.6f, 50.f});  // it charges within range - 0.5
            sword.hitMask = Mask(w, "hitMask");
            out_.sword = sword;
        }
        root.Read("startState", out_.startState);
        // Each listed state is stored whatever its problems, because Chain matches states and
        // nodes by index.
        for (const ContentNode& s : root.List("states", Limits<size_t>{1, 32})) {
            EnemyStateData st;
            State(s, st);
            out_.states.push_back(std::move(st));
        }
        Chain(root, "states", "startState", out_.states, out_.startState, false);
        // The death chain is optional, and "deathStates" is looked at only when "deathStart" is
        // given.
        if (root.Has("deathStart")) {
            root.Read("deathStart", out_.deathStart);
            for (const ContentNode& s : root.List("deathStates", Limits<size_t>{1, 16})) {
                EnemyStateData st;
                State(s, st);
                out_.deathStates.push_back(std::move(st));
            }
            // Unlike the fighting chain, this one has to reach a state without a successor.
            Chain(root, "deathStates", "deathStart", out_.deathStates, out_.deathStart, true);
        }
    }

private:
    // Both are the caller's and must outlive the reader.
    EnemyKindData& out_;
    std::vector<TemplateRef>* templates_;
    bool hasBow_ = false;
};

}  // namespace

bool IsEnemyStateType(const std::string& type) { return StateNumbers().count(type) > 0; }
bool IsEnemyValuesComponent(const std::string& component) { return ValueFields().count(component) > 0; }

// Anything but an object leaves `out` untouched. The temporary reader starts without a bow for
// each kind.
void ReadEnemyKind(const ContentNode& root, EnemyKindData& out, std::vector<TemplateRef>* templates) {
    if (!root.IsObject()) return;
    KindReader(out, templates).Read(root);
}

// Each listed shot and arrow is appended even if one of its fields failed, with a known problem
// standing against it.
void ReadEnemyProjectiles(const ContentNode& root, EnemyProjectilesData& out) {
    if (!root.IsObject()) return;
    for (const ContentNode& s : root.List("shots", Limits<size_t>{1, 8})) {
        EnemyShotData shot;
        s.Read("name", shot.name);
        s.ReadColor("color", shot.color);
        out.shots.push_back(shot);
    }
    for (const ContentNode& a : root.List("arrows", Limits<size_t>{1, 8})) {
        EnemyArrowData arrow;
        a.Read("name", arrow.name);
        a.Read("moveSpeedLims", arrow.moveSpeedLims, Limits{0.f, 200.f});
        // Shares the limits of the other divisors, so the shortest time is 0.01 s.
        a.Read("accelerateTime", arrow.accelerateTime, kDivisorSeconds);
        a.Optional("rotateSpeed", arrow.rotateSpeed, Limits{0.f, 10000.f});
        arrow.hitMask = ReadMask(a, "hitMask");
        if (a.Has("accelerateCurve")) a.ReadCurve("accelerateCurve", arrow.accelerateCurve, Limits{0.f, 10.f}, Limits{-1.f, 2.f});
        out.arrows.push_back(arrow);
    }
}

}  // namespace tl

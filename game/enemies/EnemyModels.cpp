/*
 * Builds the meshes of the enemies, their shots and their markers from simple coloured solids.
 * Each builder here starts an empty mesh, appends the parts at fixed places, marks it dirty after
 * the last one and returns it to the caller as a new shared mesh. Figure chooses a builder by name
 * and IsFigure tells which names it knows. Figures stand near y = 0 and look towards -Z, so a part
 * with a more negative z is further in front.
 */
#include "game/enemies/EnemyModels.h"

#include <array>
#include <cmath>
#include "engine/render/MeshBuilder.h"
#include "game/board/BoardModels.h"

namespace tl::enemy_models {

namespace {

using namespace meshes;

constexpr Color kEye{1.f, 1.f, 1.f};
constexpr Color kPupil{0.12f, 0.1f, 0.16f};
constexpr Color kBone{0.98f, 0.93f, 0.82f};
constexpr Color kWood{0.55f, 0.36f, 0.2f};
constexpr Color kSteel{0.78f, 0.8f, 0.86f};

// Scale is applied first, then rotation, then the move. Quat takes w first, so (1, 0, 0, 0) is no
// rotation; callers write it out when they only want a scale.
Mat4 At(const Vec3& p, const Quat& r = Quat(1, 0, 0, 0), const Vec3& s = Vec3(1)) { return math::TRS(p, r, s); }

// Factors above 1 lighten and are capped per channel: 0.9 at 1.25 would be 1.125 and becomes 1, so
// bright colours can shift in hue. Alpha is set to 1 whatever the body colour has.
Color Shade(const Color& c, float k) { return {std::min(c.r * k, 1.f), std::min(c.g * k, 1.f), std::min(c.b * k, 1.f), 1}; }

// Two eyes looking out of -Z at height y, `apart` from the middle.
void Eyes(Mesh& m, float y, float z, float apart, float size) {
    for (float x : {-apart, apart}) {
        m.Append(*Sphere(size, 10, 8, kEye), At({x, y, z}));
        // The pupil must break through the eyeball to be seen: for size 0.08 it is 0.044 large and
        // sits 0.048 in front, so it reaches 0.092, just past the white.
        m.Append(*Sphere(size * 0.55f, 8, 6, kPupil), At({x, y, z - size * 0.6f}));
    }
}

std::shared_ptr<Mesh> Walker(const Color& body) {
    auto m = std::make_shared<Mesh>();
    m->Append(*Capsule(0.36f, 0.95f, 16, body), At({0, 0.52f, 0}));
    m->Append(*Sphere(0.3f, 14, 10, Shade(body, 1.1f)), At({0, 1.08f, 0}));
    // The side factor mirrors the place of each part, and for the cones the tilt as well, so one
    // set of numbers makes both halves.
    for (float side : {-1.f, 1.f}) {
        m->Append(*Cone(0.08f, 0.26f, 8, kBone), At({side * 0.18f, 1.38f, 0}, math::AngleAxis(-side * 20, math::Forward())));
        m->Append(*Sphere(0.14f, 10, 8, Shade(body, 0.8f)), At({side * 0.2f, 0.08f, -0.04f}));  // feet
        m->Append(*Sphere(0.12f, 10, 8, Shade(body, 0.9f)), At({side * 0.44f, 0.56f, -0.06f}));  // fists
    }
    // These eyes sit about 0.27 from the centre of the 0.3 head, so they are partly sunk and stand
    // out by about 0.05. Changing the head's size or place means moving them too.
    Eyes(*m, 1.12f, -0.24f, 0.11f, 0.08f);
    m->Append(*Box({0.2f, 0.05f, 0.05f}, kPupil), At({0, 0.96f, -0.28f}));
    m->MarkDirty();
    return m;
}

std::shared_ptr<Mesh> Archer(const Color& body) {
    auto m = std::make_shared<Mesh>();
    m->Append(*Cone(0.34f, 0.9f, 14, body), At({0, 0.45f, 0}));
    m->Append(*Sphere(0.22f, 14, 10, kBone), At({0, 1.0f, 0}));
    m->Append(*Cone(0.27f, 0.5f, 14, Shade(body, 0.75f)), At({0, 1.22f, 0.04f}));  // hood
    Eyes(*m, 1.02f, -0.17f, 0.08f, 0.06f);
    // The bow: a bent stave held out to the side, and its string.
    for (int i = 0; i < 7; ++i) {
        // Seven pieces run from -60 to 60 degrees in steps of 20. The middle one is at x 0.42 and
        // the outer two at 0.36, which bends the stave's ends back towards the body.
        const float a = glm::radians(-60.f + 20.f * float(i));
        m->Append(*Box({0.06f, 0.17f, 0.06f}, kWood),
                  At({0.42f + std::cos(a) * 0.12f - 0.12f, 0.62f + std::sin(a) * 0.34f, -0.16f - std::cos(a) * 0.1f},
                     math::AngleAxis(glm::degrees(a), math::Forward())));
    }
    // The string is 0.6 long around y 0.62, from 0.32 to 0.92, which matches the outer stave
    // pieces, centred at about 0.33 and 0.91.
    m->Append(*Box({0.015f, 0.6f, 0.015f}, kBone), At({0.37f, 0.62f, -0.1f}));
    m->Append(*Cylinder(0.09f, 0.5f, 8, kWood), At({-0.2f, 0.8f, 0.26f}, math::AngleAxis(20, math::Right())));  // quiver
    m->MarkDirty();
    return m;
}

std::shared_ptr<Mesh> Jumper(const Color& body) {
    auto m = std::make_shared<Mesh>();
    // Flattening to 0.72 gives a half height of about 0.35, so the body spans roughly 0.05 to 0.75
    // above the ground and leaves the eyes on top.
    m->Append(*Sphere(0.48f, 18, 12, body), At({0, 0.4f, 0}, Quat(1, 0, 0, 0), {1, 0.72f, 1.05f}));
    m->Append(*Sphere(0.38f, 14, 10, Shade(body, 1.25f)), At({0, 0.32f, -0.16f}, Quat(1, 0, 0, 0), {1, 0.6f, 1}));  // belly
    for (float side : {-1.f, 1.f}) {
        m->Append(*Sphere(0.14f, 12, 8, kEye), At({side * 0.2f, 0.76f, -0.2f}));
        // Placed by hand because Eyes would put the pupil level and only 0.084 in front; here it
        // is slightly raised and 0.12 in front, for a bulging look.
        m->Append(*Sphere(0.08f, 8, 6, kPupil), At({side * 0.2f, 0.78f, -0.32f}));
        // Folded hind legs, ready to spring.
        m->Append(*Capsule(0.11f, 0.5f, 10, Shade(body, 0.8f)), At({side * 0.42f, 0.2f, 0.1f}, math::AngleAxis(70, math::Right())));
        m->Append(*Sphere(0.12f, 8, 6, Shade(body, 0.8f)), At({side * 0.42f, 0.05f, -0.24f}, Quat(1, 0, 0, 0), {1, 0.4f, 1.4f}));
    }
    // The body's front lies near z -0.5 at this height, so the thin bar shows about half its
    // depth; a longer body would swallow it.
    m->Append(*Box({0.34f, 0.04f, 0.04f}, kPupil), At({0, 0.46f, -0.5f}));
    m->MarkDirty();
    return m;
}

std::shared_ptr<Mesh> Spawner(const Color& body) {
    auto m = std::make_shared<Mesh>();
    m->Append(*Cylinder(0.26f, 0.7f, 14, kBone), At({0, 0.35f, 0}));
    m->Append(*Sphere(0.62f, 20, 12, body), At({0, 0.86f, 0}, Quat(1, 0, 0, 0), {1, 0.55f, 1}));
    // Spots on the cap: the little ones it calls.
    const std::array<Vec3, 6> spots{{{0.3f, 1.1f, -0.2f}, {-0.28f, 1.12f, -0.18f}, {0.f, 1.18f, 0.22f},
                                     {0.4f, 0.98f, 0.22f}, {-0.42f, 0.98f, 0.18f}, {0.f, 1.05f, -0.44f}}};
    // The spot centres are fixed points at or near the cap's surface, not computed from it: above
    // x 0, z 0.22 the cap's top is at about 1.18, the y of the third spot. Reshape the cap and the
    // list has to follow.
    for (const Vec3& s : spots) m->Append(*Sphere(0.09f, 8, 6, kEye), At(s, Quat(1, 0, 0, 0), {1, 0.5f, 1}));
    Eyes(*m, 0.5f, -0.24f, 0.1f, 0.07f);
    m->MarkDirty();
    return m;
}

std::shared_ptr<Mesh> Minion(const Color& body) {
    auto m = std::make_shared<Mesh>();
    m->Append(*Sphere(0.28f, 14, 10, body), At({0, 0.27f, 0}));
    // A single eye in the middle, so the mirrored pair from Eyes does not fit here.
    m->Append(*Sphere(0.12f, 10, 8, kEye), At({0, 0.34f, -0.2f}));
    m->Append(*Sphere(0.065f, 8, 6, kPupil), At({0, 0.35f, -0.3f}));
    for (float side : {-1.f, 1.f}) m->Append(*Cone(0.06f, 0.16f, 6, Shade(body, 0.7f)), At({side * 0.14f, 0.56f, 0}));
    m->MarkDirty();
    return m;
}

std::shared_ptr<Mesh> Elite(const Color& body) {
    auto m = std::make_shared<Mesh>();
    m->Append(*Capsule(0.42f, 1.2f, 16, body), At({0, 0.66f, 0}));
    m->Append(*Sphere(0.32f, 14, 10, kSteel), At({0, 1.34f, 0}));  // helmet
    // The bar reaches z -0.33 and the helmet -0.32, so at the middle it stands out by only 0.01; a
    // larger helmet would hide it there.
    m->Append(*Box({0.44f, 0.08f, 0.1f}, kPupil), At({0, 1.34f, -0.28f}));  // visor slit
    m->Append(*Box({0.08f, 0.3f, 0.5f}, Shade(body, 1.3f)), At({0, 1.62f, 0.04f}));  // crest
    for (float side : {-1.f, 1.f}) {
        m->Append(*Sphere(0.2f, 12, 8, kSteel), At({side * 0.46f, 1.06f, 0}, Quat(1, 0, 0, 0), {1, 0.7f, 1}));  // pads
        m->Append(*Sphere(0.16f, 10, 8, Shade(body, 0.8f)), At({side * 0.22f, 0.1f, -0.04f}));
    }
    // A broad sword held upright in front.
    m->Append(*Box({0.1f, 0.9f, 0.04f}, kSteel), At({0.5f, 0.95f, -0.32f}));
    m->Append(*Box({0.34f, 0.07f, 0.08f}, kWood), At({0.5f, 0.5f, -0.32f}));
    // The blade is 0.9 long around y 0.95 and ends at 1.4, where this tip, 0.14 high around 1.47,
    // begins. Four sides make it a small pyramid.
    m->Append(*Cone(0.07f, 0.14f, 4, kSteel), At({0.5f, 1.47f, -0.32f}));
    m->MarkDirty();
    return m;
}

}  // namespace

bool IsFigure(const std::string& name) {
    // Keep this list in step with the names in Figure. The comparison is exact, so "walker" is not
    // a figure.
    for (const char* n : {"Walker", "Archer", "Jumper", "Spawner", "Minion", "Elite", "Boss"})
        if (name == n) return true;
    return false;
}

std::shared_ptr<Mesh> Figure(const std::string& name, const Color& body) {
    if (name == "Archer") return Archer(body);
    if (name == "Jumper") return Jumper(body);
    if (name == "Spawner") return Spawner(body);
    if (name == "Minion") return Minion(body);
    if (name == "Elite") return Elite(body);
    if (name == "Boss") return models::Boss(body, 3);
    // Reached by "Walker" and by every unknown name, so the caller gets a mesh either way;
    // IsFigure is the way to tell the two apart.
    return Walker(body);
}

std::shared_ptr<Mesh> Shot(const Color& color) {
    auto m = std::make_shared<Mesh>();
    m->Append(*Sphere(0.18f, 12, 8, color), At({0, 0, 0}));
    // Its centre is about 0.082 from the middle, so with its size of 0.1 it breaks the 0.18 ball's
    // surface by a hair and shows as a small light spot.
    m->Append(*Sphere(0.1f, 8, 6, kEye), At({0, 0.02f, -0.08f}));
    m->MarkDirty();
    return m;
}

std::shared_ptr<Mesh> Arrow() {
    auto m = std::make_shared<Mesh>();
    // The quarter turn lays the upright solid along Z. The head is at +Z and the fins at -Z, so
    // the arrow points along +Z, while the figures face -Z.
    m->Append(*Cylinder(0.025f, 0.7f, 6, kWood), At({0, 0, 0}, math::AngleAxis(90, math::Right())));
    m->Append(*Cone(0.06f, 0.16f, 6, kSteel), At({0, 0, 0.42f}, math::AngleAxis(90, math::Right())));
    for (float side : {-1.f, 1.f}) m->Append(*Box({0.12f, 0.01f, 0.14f}, kBone), At({0, 0, -0.3f}, math::AngleAxis(side * 45, math::Forward())));
    m->MarkDirty();
    return m;
}

std::shared_ptr<Mesh> GroundArrow(const Color& color) {
    auto m = std::make_shared<Mesh>();
    // The outline runs once around the arrow: a shaft 0.24 wide up to 0.7, then a head 0.6 wide
    // with its tip at 1.1. The origin is the middle of the tail, so the arrow extends from the
    // point where it is placed.
    m->Append(*Extrusion({{-0.12f, 0.f}, {0.12f, 0.f}, {0.12f, 0.7f}, {0.3f, 0.7f}, {0.f, 1.1f}, {-0.3f, 0.7f}, {-0.12f, 0.7f}},
                         0.02f, color),
              At({0, 0.02f, 0}));
    m->MarkDirty();
    return m;
}

std::shared_ptr<Mesh> StunStars() {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i < 5; ++i) {
        // Dividing by the count spaces the stars 72 degrees apart without the last one falling on
        // the first. The ring is centred on the origin, so turning it about Y keeps it in place.
        const float a = 2 * math::kPi * float(i) / 5.f;
        m->Append(*Sphere(0.07f, 6, 4, {1.f, 0.9f, 0.3f}), At({std::cos(a) * 0.3f, 0, std::sin(a) * 0.3f}));
    }
    m->MarkDirty();
    return m;
}

}  // namespace tl::enemy_models

// Cutting props with the knife on the real engine and real Bullet: the knife's rays find the
// props on its line and cut each once; the halves are closed bodies that keep the prop's
// volume, fall with gravity, drift apart and are destroyed after their lifetime; one slice id
// cuts an object once; a knife's animation event cuts; a turned and scaled prop is cut where
// the world plane lies.
#include "engine/anim/AnimationController.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "game/hero/CloseWeaponsContent.h"
#include "game/hero/Knife.h"
#include "game/hero/SliceableProp.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

class SliceableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PhysicsWorld::ResetSettings();
        engine->AddModule<PhysicsModule>();
        RegisterCloseWeaponTemplates();
        GameObject* floor = GameObject::Create("Floor");
        floor->node().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    }
    void TearDown() override {
        EngineTest::TearDown();
        Resources::ClearTemplates();
        PhysicsWorld::ResetSettings();
    }
    static TrenzSliceObject* Crate(const Vec3& at, const Quat& rotation = math::Identity(), const Vec3& scale = Vec3(1)) {
        GameObject* go = Resources::Instantiate("Props/SliceableCrate", at, rotation);
        go->node().SetLocalScale(scale);
        go->GetComponent<BoxCollider>()->Rebuild();
        return go->GetComponent<TrenzSliceObject>();
    }
    static Knife* KnifeAlong(const Vec3& base, const Vec3& tip) {
        GameObject* go = GameObject::Create("Knife");
        auto* knife = go->AddComponent<Knife>();
        knife->drawRays = false;
        GameObject* b = GameObject::CreateChild(go->node(), "Base");
        b->node().SetPosition(base);
        GameObject* t = GameObject::CreateChild(go->node(), "Tip");
        t->node().SetPosition(tip);
        knife->basePivot = b;
        knife->tipPivot = t;
        return knife;
    }
    static float Volume(const GameObject& go) {
        const Vec3 s = go.node().lossyScale();
        return ComputeMassProperties(*go.GetComponent<MeshRenderer>()->mesh()).volume * std::abs(s.x * s.y * s.z);
    }
    static std::vector<TrenzSliceObject*> Props() { return FindObjectsOfType<TrenzSliceObject>(); }
};

TEST_F(SliceableTest, TheKnifeCutsThePropsOnItsLineIntoFallingHalvesThatVanish) {
    Crate({0, 0.5f, 3});
    Crate({0, 0.5f, 6});
    Crate({4, 0.5f, 3});  // off the knife's line
    const float volume = Volume(*Props()[0]->gameObject());
    Frames(2);
    Knife* knife = KnifeAlong({0.2f, 0.3f, 0}, {0.2f, 0.3f, 1});
    EXPECT_EQ(knife->AttemptCut(), 2);
    Frames(1);
    const std::vector<TrenzSliceObject*> props = Props();
    ASSERT_EQ(props.size(), 5u);  // two cut in two, one whole
    float halves = 0, mass = 0;
    for (TrenzSliceObject* p : props) {
        Rigidbody* body = p->gameObject()->GetComponent<Rigidbody>();
        if (!body) continue;  // the whole crate: a static collider
        EXPECT_FALSE(body->body()->isKinematic());
        EXPECT_TRUE(body->body()->useGravity());
        halves += Volume(*p->gameObject());
        mass += body->body()->mass();
        EXPECT_EQ(p->_sliceId, 1);
    }
    EXPECT_NEAR(halves, 2 * volume, 1e-3f);
    EXPECT_NEAR(mass, 2 * volume, 1e-3f);  // density 1
    EXPECT_TRUE(log->Contains("Slice SliceableCrate", LogLevel::Error));

    // The cut plane is x = 0.2: the halves leave it on their own sides and fall onto the floor.
    Frames(30);
    for (TrenzSliceObject* p : Props()) {
        const std::string& name = p->gameObject()->name();
        const float x = p->node().position().x;
        if (name.ends_with("_A")) {
            EXPECT_LT(x, 0.2f) << name;
        } else {
            EXPECT_GT(x, 0.2f) << name;
        }
    }
    // Gone after their lifetime; the whole crate stays.
    Frames(static_cast<int>(3.1f * 60));
    ASSERT_EQ(Props().size(), 1u);
    EXPECT_EQ(Props()[0]->node().position().x, 4);
}

// Nothing in the game calls AttemptCut; a knife's animation does, through its event.
TEST_F(SliceableTest, AKnifesAnimationEventCutsWhatLiesOnItsLine) {
    Crate({0, 0.5f, 3});
    Frames(2);
    Knife* knife = KnifeAlong({0.2f, 0.3f, 0}, {0.2f, 0.3f, 1});
    auto data = std::make_shared<AnimationControllerData>();
    AnimState cut;
    cut.name = "Cut";
    cut.length = 0.2f;
    AnimEventKey event;
    event.time = 0.1f;
    event.function = "AttemptCut";
    cut.events.push_back(event);
    data->states.push_back(cut);
    data->Resolve();
    auto* anim = knife->gameObject()->AddComponent<AnimationController>(data);
    Frames(1);
    EXPECT_EQ(Props().size(), 1u);  // not yet: the event is a tenth of a second in
    anim->Play("Cut", 0);
    Frames(12);
    EXPECT_EQ(Props().size(), 2u);
}

TEST_F(SliceableTest, OneSliceIdCutsAnObjectOnceAndAHalfCanBeCutAgainByANewOne) {
    TrenzSliceObject* crate = Crate({0, 0.5f, 0});
    const SlicePlane across = SlicePlane::FromPointNormal({0, 0.5f, 0}, {1, 0, 0});
    int called = 0;
    crate->Slice(across, 7, [&](const SlicedHalves& h) {
        ++called;
        EXPECT_NE(h.negative, nullptr);
        EXPECT_NE(h.positiveBody, nullptr);
    });
    EXPECT_EQ(called, 1);
    Frames(1);
    std::vector<TrenzSliceObject*> props = Props();
    ASSERT_EQ(props.size(), 2u);
    TrenzSliceObject* half = props[0];
    const SlicePlane along = SlicePlane::FromPointNormal(half->node().position(), {0, 0, 1});
    half->Slice(along, 7, [&](const SlicedHalves&) { ++called; });  // the same cut: nothing
    Frames(1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Props().size(), 2u);
    half->Slice(along, 8, [&](const SlicedHalves&) { ++called; });
    Frames(1);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(Props().size(), 3u);
}

TEST_F(SliceableTest, ATurnedScaledPropIsCutWhereTheWorldPlaneLies) {
    struct Case {
        Vec3 euler;
        Vec3 scale;
        Vec3 normal;
        float offset;  // of the plane from the prop's centre, along the normal
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, {0, 1, 0}, 0.25f},
        {{0, 45, 0}, {2, 1, 1}, {1, 0, 0}, 0.5f},
        {{30, 20, 10}, {1, 3, 0.5f}, {0.3f, 1, -0.2f}, -0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.scale.x);
        const Vec3 centre{0, 3, 0};
        TrenzSliceObject* crate = Crate(centre, math::Euler(c.euler), c.scale);
        const float volume = Volume(*crate->gameObject());
        const Vec3 n = math::Normalize(c.normal);
        const SlicePlane plane = SlicePlane::FromPointNormal(centre + n * c.offset, n);
        SlicedHalves halves;
        crate->Slice(plane, SliceableObject::NextSliceId(), [&](const SlicedHalves& h) { halves = h; });
        ASSERT_NE(halves.negative, nullptr);
        EXPECT_NEAR(Volume(*halves.negative) + Volume(*halves.positive), volume, 1e-3f * volume);
        // Each half's centre of mass (its origin) lies on its side, and its mesh does not cross the plane.
        EXPECT_LT(plane.SignedDistance(halves.negative->node().position()), 0);
        EXPECT_GT(plane.SignedDistance(halves.positive->node().position()), 0);
        for (GameObject* half : {halves.negative, halves.positive}) {
            const float side = half == halves.negative ? -1.f : 1.f;
            for (const Vec3& p : half->GetComponent<MeshRenderer>()->mesh()->positions)
                EXPECT_GE(side * plane.SignedDistance(half->node().TransformPoint(p)), -1e-3f);
        }
        for (GameObject* half : {halves.negative, halves.positive}) GameObject::DestroyImmediate(half);
        Frames(1);
    }
}

}  // namespace
}  // namespace tl::test

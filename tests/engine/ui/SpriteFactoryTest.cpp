// Sprites drawn in code: made when first drawn, not when asked for, and anti-aliased along
// their edges only.
#include <gtest/gtest.h>
#include "engine/render/Texture.h"
#include "engine/ui/SpriteFactory.h"

namespace tl {
namespace {

// The factory's cache outlives a single test, so it is emptied on both sides. A sprite already
// baked elsewhere would otherwise fail the checks that nothing is baked yet.
class SpriteFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { SpriteFactory::ClearCache(); }
    void TearDown() override { SpriteFactory::ClearCache(); }
};

TEST_F(SpriteFactoryTest, PixelsAreBakedOnFirstUseOnce) {
    SpritePtr panel = SpriteFactory::RoundedRect(20, Color::White(), 4, Color::Black());
    SpritePtr icon = SpriteFactory::Icon(IconShape::Star, 96);
    EXPECT_FALSE(panel->texture->IsBaked());
    EXPECT_FALSE(icon->texture->IsBaked());
    EXPECT_EQ(panel->texture->width(), 44) << "the size is known before the pixels";
    // Reading the pixels is what bakes them, so the unbaked checks have to come before this line.
    // The buffer holds four bytes for each pixel.
    EXPECT_TRUE(panel->texture->pixels().size() == 44u * 44u * 4u);
    EXPECT_TRUE(panel->texture->IsBaked());
    EXPECT_FALSE(icon->texture->IsBaked()) << "each texture bakes on its own";
    // Written pixels stay: a second read does not bake again.
    panel->texture->SetPixel(22, 22, Color::Red());
    // The middle was baked white, so a second bake would overwrite the red and show up here.
    EXPECT_EQ(panel->texture->GetPixel(22, 22), Color::Red());
}

TEST_F(SpriteFactoryTest, ShapesAreSolidInsideClearOutsideAndBlendedOnTheirEdges) {
    const Color fill(0.2f, 0.4f, 0.6f, 1), ring(1, 0, 0, 1);
    SpritePtr panel = SpriteFactory::RoundedRect(20, fill, 4, ring);   // 44 x 44
    SpritePtr disc = SpriteFactory::Circle(64, fill, 6, ring);
    SpritePtr plus = SpriteFactory::Icon(IconShape::Plus, 96, ring);
    // Holds the texture by reference, so the sprites above must stay alive while the table is in
    // use.
    struct Case {
        const char* what;
        const Texture& tex;
        int x, y;
        Color expected;
    };
    // Each point lies well away from a blended edge. The panel's border is 4 wide and is sampled
    // at row 1, the disc's ring is 6 wide and is sampled at row 2. Outside pixels are expected to
    // be white with zero alpha, and their colour is compared too.
    const Case exact[] = {
        {"panel middle", *panel->texture, 22, 22, fill},
        {"panel border", *panel->texture, 22, 1, ring},
        {"panel outside its round corner", *panel->texture, 0, 0, Color(1, 1, 1, 0)},
        {"disc middle", *disc->texture, 32, 32, fill},
        {"disc ring", *disc->texture, 32, 2, ring},
        {"disc corner", *disc->texture, 0, 63, Color(1, 1, 1, 0)},
        {"plus middle", *plus->texture, 48, 48, ring},
        {"beside the plus", *plus->texture, 10, 10, Color(1, 1, 1, 0)},
    };
    // The tolerance is one step of an 8-bit channel.
    for (const Case& c : exact) {
        const Color got = c.tex.GetPixel(c.x, c.y);
        EXPECT_NEAR(got.r, c.expected.r, 1 / 255.f) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1 / 255.f) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1 / 255.f) << c.what;
        EXPECT_NEAR(got.a, c.expected.a, 1 / 255.f) << c.what;
    }
    // Along the disc's rim, at 45 degrees, pixels are partly covered: some, not all, of them.
    int partial = 0;
    // The diagonal crosses the rim twice, near pixels 9 and 54. The ring and the fill are both
    // opaque, so their shared edge adds no partial alpha.
    for (int i = 0; i < 64; ++i) {
        const float a = disc->texture->GetPixel(i, i).a;
        partial += a > 0.02f && a < 0.98f;
    }
    // That allows one to three soft pixels per crossing: fewer means a hard edge, more means a
    // blurred one.
    EXPECT_GE(partial, 2);
    EXPECT_LE(partial, 6);
}

}  // namespace
}  // namespace tl

/*
 * Checks the quads an image builds for partial fills, nine-slice borders and aspect fitting. Each
 * test sets up an image, builds its quads into a new list, then compares corners and uvs directly
 * or measures area, coverage and uv mapping. The measuring helpers split a quad into the
 * renderer's two triangles, so they also work for sweep pieces that are not rectangles. Here y
 * grows upwards, with corner 0 at the bottom left and corner 2 at the top right.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"

namespace tl {
namespace {

// The area the renderer fills for a quad: triangles (0, 1, 2) and (0, 2, 3).
float TriArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f; }
// Overlapping pieces are counted twice, so a matching total also speaks against overlaps.
float Area(const std::vector<UiQuad>& quads) {
    float sum = 0;
    for (const UiQuad& q : quads) sum += TriArea(q.corners[0], q.corners[1], q.corners[2]) + TriArea(q.corners[0], q.corners[2], q.corners[3]);
    return sum;
}
// The three triangles p makes with the edges add up to the whole area when p is inside or on an
// edge, and to more when it is outside. A collapsed triangle contains nothing.
bool InTri(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float area = TriArea(a, b, c);
    return area > 1e-6f && std::abs(TriArea(p, a, b) + TriArea(p, b, c) + TriArea(p, c, a) - area) < 1e-3f;
}
bool Covered(const std::vector<UiQuad>& quads, Vec2 p) {
    for (const UiQuad& q : quads)
        if (InTri(p, q.corners[0], q.corners[1], q.corners[2]) || InTri(p, q.corners[0], q.corners[2], q.corners[3])) return true;
    return false;
}
// The uv the renderer gives point p of a quad (bilinear over the corners, exact on its triangles).
Vec2 UvAt(const UiQuad& q, Vec2 p) {
    const Vec2 uv[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
    for (int t = 0; t < 2; ++t) {
        const int i0 = 0, i1 = t == 0 ? 1 : 2, i2 = t == 0 ? 2 : 3;
        const Vec2 a = q.corners[size_t(i0)], b = q.corners[size_t(i1)], c = q.corners[size_t(i2)];
        if (!InTri(p, a, b, c)) continue;
        const float A = TriArea(a, b, c);
        // Each corner's weight is the share of the area in the triangle opposite it, so at a
        // corner its own weight is 1 and the others are 0.
        const float wa = TriArea(p, b, c) / A, wb = TriArea(p, c, a) / A, wc = TriArea(p, a, b) / A;
        return uv[i0] * wa + uv[i1] * wb + uv[i2] * wc;
    }
    // Marks a point in neither triangle; the caller tests for a negative x, which the uvs used
    // here do not have.
    return {-1, -1};
}

std::vector<UiQuad> Build(UiImage& img, const UiRect& r) {
    std::vector<UiQuad> out;
    img.BuildQuads(r, {}, out);
    return out;
}

TEST(ImageFill, HorizontalAndVerticalBarsCropGeometryAndUv) {
    UiImage img;
    img.sprite = Sprite::FromTexture(std::make_shared<Texture>(8, 8));
    img.SetFill(UiImage::FillMethod::Horizontal, UiImage::FillOrigin::Left, 0.25f);
    auto q = Build(img, {0, 0, 200, 40});
    ASSERT_EQ(q.size(), 1u);
    // A quarter of 200 is 50, and the uv stops at a quarter too, so the sprite is cropped rather
    // than squeezed.
    EXPECT_EQ(q[0].corners[2], Vec2(50, 40));
    EXPECT_EQ(q[0].uvMax, Vec2(0.25f, 1));

    img.SetFill(UiImage::FillMethod::Vertical, UiImage::FillOrigin::Top, 0.5f);
    q = Build(img, {0, 0, 200, 40});
    ASSERT_EQ(q.size(), 1u);
    // Filling from the top keeps the upper half, so the bottom edge rises to 20 and the lower uv
    // to 0.5.
    EXPECT_EQ(q[0].corners[0], Vec2(0, 20));
    EXPECT_EQ(q[0].uvMin, Vec2(0, 0.5f));

    img.fillAmount = 0;
    EXPECT_TRUE(Build(img, {0, 0, 200, 40}).empty());
}

TEST(ImageFill, RadialSweepCoversTheRightAngle) {
    UiImage img;
    img.SetFill(UiImage::FillMethod::Radial360, UiImage::FillOrigin::Top, 0);
    const UiRect square{0, 0, 100, 100};
    // On a square, eighths of the turn are eighths of the area.
    for (int k = 0; k <= 8; ++k) {
        img.fillAmount = float(k) / 8.f;
        EXPECT_NEAR(Area(Build(img, square)), 10000.f * float(k) / 8.f, 0.5f) << k << "/8";
    }
    // Clockwise from the top: at 30% the sweep has passed 100 degrees but not 120.
    img.fillAmount = 0.3f;
    auto q = Build(img, square);
    // Turns a clockwise angle from the top into a point 40 from the centre: 90 degrees gives (90,
    // 50). Negative angles go the other way round.
    auto at = [](float deg) { const float r = deg * math::kDeg2Rad; return Vec2(50 + 40 * std::sin(r), 50 + 40 * std::cos(r)); };
    EXPECT_TRUE(Covered(q, at(10)));
    EXPECT_TRUE(Covered(q, at(100)));
    EXPECT_FALSE(Covered(q, at(120)));
    EXPECT_FALSE(Covered(q, at(300)));

    // 30% is 108 degrees, now counterclockwise, so -100 is covered and 100 is not.
    img.fillClockwise = false;
    q = Build(img, square);
    EXPECT_TRUE(Covered(q, at(-100)));
    EXPECT_FALSE(Covered(q, at(100)));

    // A wide rect: a quarter turn is the top-right quarter, whatever the aspect.
    img.fillClockwise = true;
    img.fillAmount = 0.25f;
    EXPECT_NEAR(Area(Build(img, {0, 0, 300, 100})), 7500.f, 0.5f);
}

// Every piece of a sweep maps the sprite as the whole image would: a cooldown icon is not distorted.
TEST(ImageFill, RadialPiecesKeepTheSpriteMapping) {
    UiImage img;
    img.sprite = Sprite::FromTexture(std::make_shared<Texture>(8, 8));
    // The sprite takes up just a quarter of its texture, so a mapping that ignored the sprite's
    // own uv range would fail.
    img.sprite->uvMin = {0.5f, 0};
    img.sprite->uvMax = {1, 0.5f};
    img.SetFill(UiImage::FillMethod::Radial360, UiImage::FillOrigin::Top, 0.7f);
    const UiRect r{10, 20, 200, 100};
    for (const UiQuad& q : Build(img, r)) {
        const Vec2 mid = (q.corners[0] + q.corners[1] + q.corners[2] + q.corners[3]) * 0.25f;
        // The second point lies inside triangle (0, 2, 3), so both triangles of a piece get
        // sampled.
        for (Vec2 p : {(q.corners[0] + q.corners[2]) * 0.5f, (q.corners[0] * 2.f + q.corners[2] + q.corners[3]) * 0.25f, mid}) {
            const Vec2 uv = UvAt(q, p);
            if (uv.x < 0) continue;  // on a collapsed part
            // Position in the rect maps linearly to the sprite's range: the centre, x = 110, gives
            // 0.5 + 0.5 * 0.5 = 0.75.
            EXPECT_NEAR(uv.x, 0.5f + 0.5f * (p.x - r.x) / r.width, 1e-4f);
            EXPECT_NEAR(uv.y, 0.5f * (p.y - r.y) / r.height, 1e-4f);
        }
    }
}

TEST(ImageFill, SlicedKeepsCornersAndShrinksThemInSmallRects) {
    UiImage img;
    img.sprite = Sprite::FromTexture(std::make_shared<Texture>(40, 40));
    img.sprite->border = {10, 10, 10, 10};
    img.type = UiImage::Type::Sliced;
    auto q = Build(img, {0, 0, 300, 100});
    ASSERT_EQ(q.size(), 9u);
    EXPECT_EQ(q[0].corners[2], Vec2(10, 10));           // bottom-left corner piece unstretched
    EXPECT_EQ(q[0].uvMax, Vec2(0.25f, 0.25f));
    EXPECT_EQ(q[8].corners[0], Vec2(290, 90));          // top-right piece
    EXPECT_NEAR(Area(q), 30000.f, 0.01f);

    // Borders of 10 + 10 do not fit in a width of 10, so both are halved to 5.
    q = Build(img, {0, 0, 10, 100});  // narrower than both borders
    EXPECT_EQ(q[0].corners[2].x, 5.f);
}

TEST(ImageFill, PreserveAspectFitsTheSpriteInTheMiddle) {
    UiImage img;
    img.sprite = Sprite::FromTexture(std::make_shared<Texture>(20, 10));
    img.preserveAspect = true;
    auto q = Build(img, {0, 0, 100, 100});
    ASSERT_EQ(q.size(), 1u);
    // The 20 by 10 sprite grows five times to 100 by 50, leaving 25 below and 25 above.
    EXPECT_EQ(q[0].corners[0], Vec2(0, 25));
    EXPECT_EQ(q[0].corners[2], Vec2(100, 75));
}

}  // namespace
}  // namespace tl

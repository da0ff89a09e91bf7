// The UI drawn by the GL renderer in a real window (offscreen target): panels, fills, text and
// icons land where the layout puts them. Skips without a display.
#include <gtest/gtest.h>
#include <filesystem>
#include "engine/platform/WindowFixture.h"
#include "support/OffscreenGl.h"
#include "engine/input/InputModule.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"

namespace tl {
namespace {

bool Near(const Color& a, const Color& b, float tol = 0.04f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST(UiGl, PanelTextAndIconsAreDrawnWhereLaidOut) {
    TL_OPEN_WINDOW_OR_SKIP(platform, SdlPlatformOptions{});
    Engine engine(std::move(platform));
    GlRenderer* renderer = test::AddOffscreenUi(engine);  // the window's 540x960
    ASSERT_TRUE(renderer->ok());
    const float s = Camera::ScreenSize().x / 1080.f;  // screen pixels per canvas unit

    const Color sky{0.20f, 0.45f, 0.80f, 1}, panel{0.95f, 0.90f, 0.80f, 1}, bar{0.9f, 0.2f, 0.2f, 1};
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>()->spriteSheet = SpriteFactory::IconSheet();
    root->AddComponent<UiImage>()->SetSprite(SpriteFactory::VerticalGradient(sky, sky));
    auto make = [](SceneNode& parent, const char* name, Vec2 centre, Vec2 size) {
        GameObject* go = GameObject::CreateChild(parent, name);
        go->AddComponent<RectNode>()->SetAnchor({0, 0}).SetPosition(centre).SetSize(size);
        return go;
    };
    GameObject* card = make(root->node(), "Card", {540, 960}, {800, 600});
    card->AddComponent<UiImage>()->SetSprite(SpriteFactory::RoundedRect(40, panel, 10, {0.3f, 0.2f, 0.1f, 1})).type = UiImage::Type::Sliced;
    UiImage* fill = make(card->node(), "Progress", {400, 100}, {600, 60})->AddComponent<UiImage>();
    fill->SetColor(bar).SetFill(UiImage::FillMethod::Horizontal, UiImage::FillOrigin::Left, 0.5f);
    TextLabel* title = make(card->node(), "Title", {400, 450}, {700, 150})->AddComponent<TextLabel>();
    title->SetText("ROLL <sprite=2>").SetFontSize(96).SetColor({0.1f, 0.1f, 0.1f, 1});
    // A price button: a sprite tag and a colour tag on one line.
    const Color green{0.25f, 0.75f, 0.3f, 1};
    GameObject* buy = make(card->node(), "Buy", {400, 260}, {420, 120});
    buy->AddComponent<UiImage>()->SetSprite(SpriteFactory::RoundedRect(30, green, 0, green)).type = UiImage::Type::Sliced;
    buy->AddComponent<Button>();
    TextLabel* price = make(buy->node(), "Price", {210, 60}, {400, 110})->AddComponent<TextLabel>();
    price->SetText("<sprite=1> <color=#FF0000>500</color>").SetFontSize(64).SetColor({1, 1, 1, 1});
    UiImage* star = make(root->node(), "Star", {540, 1500}, {200, 200})->AddComponent<UiImage>();
    star->SetSprite(SpriteFactory::Icon(IconShape::Star)).SetColor({1, 0.85f, 0.1f, 1});

    Image img;
    renderer->RequestCapture([&](const Image& i) { img = i; });
    engine.Frame(1.0 / 60);
    ASSERT_FALSE(img.empty());
    std::filesystem::create_directories(TL_SCREENSHOT_DIR);
    img.SavePng(std::string(TL_SCREENSHOT_DIR) + "/ui_panel.png");

    auto at = [&](Vec2 canvasPoint) { return img.GetPixel(int(canvasPoint.x * s), int(canvasPoint.y * s)); };
    EXPECT_TRUE(Near(at({60, 60}), sky));
    EXPECT_TRUE(Near(at({540, 800}), panel));                 // the card's middle
    EXPECT_TRUE(Near(at({140 + 100, 660 + 100}), bar));       // the filled half of the bar
    EXPECT_TRUE(Near(at({140 + 500, 660 + 100}), panel));     // the empty half shows the card
    EXPECT_TRUE(Near(at({540, 1500}), {1, 0.85f, 0.1f, 1}));  // the star's centre
    EXPECT_TRUE(Near(at({540 - 95, 1500 - 95}), sky));        // outside its points
    int dark = 0;  // title ink
    for (int y = int(1335 * s); y < int(1485 * s); ++y)
        for (int x = int(190 * s); x < int(890 * s); ++x) dark += img.GetPixel(x, y).r < 0.3f;
    EXPECT_GT(dark, 200);
    EXPECT_TRUE(Near(at({345, 920}), green));  // the button's left end, clear of its text
    int red = 0;  // the price's coloured digits
    for (int y = int(870 * s); y < int(970 * s); ++y)
        for (int x = int(540 * s); x < int(740 * s); ++x) {
            const Color c = img.GetPixel(x, y);
            red += c.r > 0.7f && c.g < 0.3f && c.b < 0.3f;
        }
    EXPECT_GT(red, 50);
}

// A scroll view's mask in a real window: a card grid scrolled half a row shows its cards only
// inside the viewport; the sky around it stays clear.
TEST(UiGl, AMaskedScrollViewShowsItsCardsOnlyInsideTheViewport) {
    TL_OPEN_WINDOW_OR_SKIP(platform, SdlPlatformOptions{});
    Engine engine(std::move(platform));
    GlRenderer* renderer = test::AddOffscreenUi(engine);  // the window's 540x960
    ASSERT_TRUE(renderer->ok());
    const float s = Camera::ScreenSize().x / 1080.f;

    const Color sky{0.20f, 0.45f, 0.80f, 1}, panel{0.95f, 0.90f, 0.80f, 1}, card{0.85f, 0.3f, 0.25f, 1};
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<UiImage>()->SetSprite(SpriteFactory::VerticalGradient(sky, sky));
    GameObject* view = GameObject::CreateChild(root->node(), "Viewport");
    view->AddComponent<RectNode>()->SetAnchor({0, 0}).SetPosition({540, 960}).SetSize({800, 800});
    view->AddComponent<UiImage>()->SetColor(panel);
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* content = GameObject::CreateChild(view->node(), "Content");
    content->AddComponent<RectNode>()->SetAnchors({0, 1}, {1, 1}).SetPivot({0, 1}).SetSize({0, 0});
    auto* grid = content->AddComponent<GridLayout>();
    grid->params = GridParams{{220, 300}, {30, 30}, {30, 30, 30, 30}, 3};
    for (int i = 0; i < 12; ++i) {
        GameObject* c = GameObject::CreateChild(content->node(), "Card");
        c->AddComponent<RectNode>();
        c->AddComponent<UiImage>()->SetSprite(SpriteFactory::RoundedRect(24, card, 6, {0.3f, 0.1f, 0.1f, 1})).type =
            UiImage::Type::Sliced;
    }
    grid->Apply();
    scroll->content = content->GetComponent<RectNode>();
    scroll->SetOffset({0, 165});  // half a row up: cards cut at both edges

    Image img;
    renderer->RequestCapture([&](const Image& i) { img = i; });
    engine.Frame(1.0 / 60);
    ASSERT_FALSE(img.empty());
    std::filesystem::create_directories(TL_SCREENSHOT_DIR);
    img.SavePng(std::string(TL_SCREENSHOT_DIR) + "/ui_scroll_mask.png");

    auto at = [&](Vec2 canvasPoint) { return img.GetPixel(int(canvasPoint.x * s), int(canvasPoint.y * s)); };
    // Cards run on past both edges of the viewport (560..1360 high) in every column.
    for (float x : {300.f, 540.f, 780.f}) {
        EXPECT_TRUE(Near(at({x, 1340}), card)) << x << ": a card just inside the top";
        EXPECT_TRUE(Near(at({x, 1380}), sky)) << x << ": nothing above the viewport";
        EXPECT_TRUE(Near(at({x, 540}), sky)) << x << ": nothing below the viewport";
    }
}

}  // namespace
}  // namespace tl

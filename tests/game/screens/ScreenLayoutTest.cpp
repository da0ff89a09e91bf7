// Reading screen layouts: defaults, checked fields, icon names in texts, and what the builder
// makes of items it cannot bind.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "BuiltScreensFixture.h"
#include "engine/ui/TextLabel.h"
#include "engine/core/ContentReader.h"
#include "game/screens/ScreenLayout.h"

namespace tl::test {
namespace {

// Uses from_json, which takes no problem list, so the test that counts problems calls
// ReadScreenLayout instead. Text that is not valid JSON makes the parser throw and fails the test.
ScreenLayout Parse(const char* text) {
    ScreenLayout l;
    from_json(nlohmann::json::parse(text), l);
    return l;
}

TEST(ScreenLayoutRead, FieldsOverrideDefaults) {
    // Fields left out of the JSON are compared with a default-built layout, so changing a default
    // look does not break the test.
    const ScreenLayout def;
    const ScreenLayout l = Parse(R"({
        "backdrop": "", "panel": {"width": 700, "color": "#FF000080"},
        "title": {"text": "HI"},
        "items": [{"button": "Go", "text": "GO", "icon": "Gem"}, {"toggle": "Music", "height": 90}]})");
    // An empty backdrop string means no backdrop at all, not a default colour.
    EXPECT_FALSE(l.hasBackdrop);
    EXPECT_EQ(l.panelWidth, 700);
    // The last two hex digits are alpha: 0x80 is 128, giving 128/255, about 0.5.
    EXPECT_EQ(l.panelColor, Color(1, 0, 0, 128 / 255.f));
    EXPECT_EQ(l.panelRadius, def.panelRadius);
    EXPECT_EQ(l.ribbonColor, def.ribbonColor);
    ASSERT_EQ(l.items.size(), 2u);
    EXPECT_EQ(l.items[0].icon, IconShape::Gem);
    EXPECT_EQ(l.items[1].kind, ScreenItem::Kind::Toggle);
    // Count, the value after the real icons, marks an item that names no icon.
    EXPECT_EQ(l.items[1].icon, IconShape::Count);
    EXPECT_EQ(l.items[1].height, 90);
}

TEST(ScreenLayoutRead, EveryBadFieldIsAProblemNamingIt) {
    // Each layout has a single fault, paired with the start of the message expected for it.
    // 4294967297 is 2^32 + 1, which would turn into a harmless-looking 1 if cut to 32 bits before
    // the range check. 1e39 is beyond the largest float, about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"title": {"ribbon": "purple"}})", "title.ribbon: expected a colour"},
        {R"({"items": [{"slider": "Volume"}]})", "items[0]: an item is a \"button\" or a \"toggle\""},
        {R"({"items": [{"toggle": "Volume"}]})", "items[0].toggle: expected a setting"},
        {R"({"items": [{"button": "Go", "icon": "NoSuchIcon"}]})", "items[0].icon: unknown icon \"NoSuchIcon\""},
        {R"({"panel": {"width": -5}})", "panel.width: -5 is out of range 100..1080"},
        {R"({"panel": {"radius": 4294967297}})", "panel.radius: 4294967297 is out of range"},
        {R"({"title": {"size": 1e39}})", "title.size: 1e+39 is out of range"},
        {R"({"body": 7})", "body: expected an object, found 7"},
        {R"({"items": {}})", "items: expected a list"},
    };
    for (const auto& [text, problem] : cases) {
        ContentProblems problems;
        ScreenLayout l;
        const nlohmann::json j = nlohmann::json::parse(text);
        ReadScreenLayout(ContentNode::Root(j, "Settings.json", problems), l);
        // Exactly one: a bad field must be reported, and must not set off further problems
        // elsewhere in the layout.
        ASSERT_EQ(problems.size(), 1u) << text << ": " << ::testing::PrintToString(problems.lines());
        // Searched for as a part of the message, so a case may leave out the tail, such as the
        // limits after "out of range".
        EXPECT_NE(problems.First().find(std::string("Settings.json: ") + problem), std::string::npos) << problems.First();
    }
}

TEST(ScreenLayoutRead, IconNamesInTextsBecomeSpriteNumbers) {
    // Only a known name is replaced. A tag that already holds a number, an unknown name and other
    // markup pass through unchanged.
    EXPECT_EQ(ExpandIconNames("<sprite=Coin> 50 <sprite=3> <sprite=Nope> <b>x</b>"),
              "<sprite=4> 50 <sprite=3> <sprite=Nope> <b>x</b>");
    // Without the closing bracket it is not a tag, so even a known name stays as it is.
    EXPECT_EQ(ExpandIconNames("open <sprite=Gem"), "open <sprite=Gem");
    // Covers tags with nothing between them, and an icon numbered 0, which must not be taken for
    // "not found".
    EXPECT_EQ(ExpandIconNames("<sprite=Shield><sprite=Circle>"), "<sprite=18><sprite=0>");
}

using ScreenBuilding = BuiltScreensTest;

TEST_F(ScreenBuilding, UnboundActionsAndUnknownSettingsAreLoggedAndTheRestIsBuilt) {
    // The title is a plain string here and an object in the test above; both forms are read.
    ScreenLayout l = Parse(R"({"title": "SHOP", "body": {"text": "<sprite=Coin> 100"}, "close": "Nope",
        "items": [{"button": "Buy"}, {"toggle": "Sound"}]})");
    // Content names no unknown setting (its check refuses one); code may still build one.
    ScreenItem volume;
    volume.kind = ScreenItem::Kind::Toggle;
    volume.id = "Volume";
    // Placed between Buy and Sound, so that Sound can only be built if the builder carries on past
    // the item it cannot bind.
    l.items.insert(l.items.begin() + 1, volume);
    int bought = 0;
    ScreenBuilder::Built b;
    // The callback returns the actions by button id. It has an entry for Buy but none for Nope,
    // which is what leaves the close button unbound.
    auto* shop = ScreenBuilder::Build<UI_Popup>(root->node(), "Shop", l,
        [&](UI_Popup&) -> ScreenBuilder::Actions { return {{"Buy", [&] { ++bought; }}}; }, &b);
    EXPECT_FALSE(shop->gameObject()->activeSelf()) << "built closed";
    EXPECT_EQ(shop->animOpenName, "PopupSlideOpen");
    EXPECT_TRUE(log->Contains("No action for the button: Nope", LogLevel::Error));
    EXPECT_TRUE(log->Contains("No setting named: Volume", LogLevel::Error));
    // Sound alone: the unknown Volume leaves no entry behind.
    ASSERT_EQ(b.toggles.size(), 1u);
    ASSERT_NE(b.title, nullptr);
    EXPECT_EQ(b.title->text, "SHOP");
    EXPECT_EQ(b.body->text, "<sprite=4> 100");
    shop->gameObject()->SetActive(true);
    ASSERT_TRUE(b.buttons.at("Buy")->Press());
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(b.close->Press()) << "an unbound cross still presses; it does nothing";
}

TEST_F(ScreenBuilding, AMissingLayoutFileFallsBackToTheBuiltInLook) {
    Resources::SetContentDir("/nonexistent/content");
    // Drops assets that are already loaded; a cached layout could otherwise hide that the folder
    // is missing.
    Resources::ClearAssets();
    EXPECT_EQ(ScreenBuilder::LoadLayout("Settings"), nullptr);
    EXPECT_TRUE(log->Contains("No screen layout for Settings", LogLevel::Error));
    ScreenBuilder::Built b;
    SettingsPopup* s = BuildSettingsPopup(root->node(), &b);
    // Even without a layout file the popup must be usable: all three settings, a close button and
    // its closing animation name.
    EXPECT_EQ(b.toggles.size(), 3u);
    EXPECT_NE(b.close, nullptr);
    EXPECT_EQ(s->animCloseName, "PopupSlideClosed");
}

}  // namespace
}  // namespace tl::test

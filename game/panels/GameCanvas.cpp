/*
 * Builds the game's interface in code: one canvas with the home, main and in-fight panels, the
 * bottom bar, the tutorial and the popups, and a separate move counter that stands in the world.
 * BuildGameCanvas keeps the root inactive while each builder adds its screens and enters them in
 * the controller's lists, then passes panels and overlays to the safe-area fit and wakes the root
 * last. Later children are drawn over earlier ones, so the order of the build calls decides what
 * covers what. LoadPanelContent is meant to run before this, as it preloads the roll button's
 * animation.
 */
#include "game/panels/GameCanvas.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/panels/BoardAreaReporter.h"
#include "game/panels/BottomBarBuilder.h"
#include "game/panels/BottomBarUI.h"
#include "game/panels/HomeUI.h"
#include "game/panels/IngameUI.h"
#include "game/panels/MainUI.h"
#include "game/panels/MoveCounterCanvas.h"
#include "game/panels/RunCounters.h"
#include "game/panels/UiKit.h"
#include "game/popups/TilePopups.h"
#include "game/screens/CanvasController.h"
#include "game/screens/PausePopup.h"
#include "game/screens/PauseSettingsScreens.h"
#include "game/screens/SafeAreaFit.h"
#include "game/screens/ScreenBuilder.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/TextDataDisplayer.h"
#include "game/screens/TweenScreenAnimator.h"

namespace tl {

using namespace ui_kit;

namespace {

// The preload and the build both use this key, so the build asks for the same data that was
// preloaded.
constexpr const char* kRollButtonController = "panels/RollButton";
constexpr float kScreenAnimSeconds = 0.22f;

// Opening and closing: a fade with a small grow (popups grow more).
void Animate(GameObject& screen, UI_ElementBase& element, float grow) {
    auto* group = screen.AddComponent<CanvasGroup>();
    auto* anim = screen.AddComponent<TweenScreenAnimator>();
    SceneNode* node = &screen.node();
    // shown runs from 0 (hidden) to 1 (fully open) and drives fade and size together. With grow
    // 0.04, shown 0 gives alpha 0 at scale 0.96, and shown 1 gives alpha 1 at scale 1. The lambda
    // keeps bare pointers, which works because group and node belong to the same screen as the
    // animator holding the clips.
    auto pose = [group, node, grow](float shown) {
        group->alpha = shown;
        const float s = 1.f - grow * (1.f - shown);
        node->SetLocalScale({s, s, 1});
    };
    // Eases out: fast at first, then settling. Halfway through, shown is 1 - 0.5 * 0.5 = 0.75.
    anim->AddClip({element.defaultAnimOpenName, kScreenAnimSeconds, UI_ElementBase::kOpenAnimationCompleteEvent,
                   [pose](float t) { pose(1.f - (1.f - t) * (1.f - t)); }});
    // Runs the other way and starts gently: halfway through, shown is still 0.75. Closing takes
    // 0.22 * 0.8 = 0.176 seconds, a little quicker than opening.
    anim->AddClip({element.defaultAnimCloseName, kScreenAnimSeconds * 0.8f, UI_ElementBase::kCloseAnimationCompleteEvent,
                   [pose](float t) { pose(1.f - t * t); }});
    element.anim = anim;
}

// Makes a hidden panel filling the root, with its element and its open and close clips. The caller
// fills in the element's references and adds it to the controller's list.
template <typename T>
T* Screen(GameObject& root, const std::string& name, float grow) {
    GameObject* go = Fill(root.node(), name);
    // Switched off before the element is added, so the panel starts hidden and can be completed
    // before it is first enabled.
    go->SetActive(false);
    T* element = go->AddComponent<T>();
    Animate(*go, *element, grow);
    return element;
}

template <typename F> void OnClick(Button* b, F&& f) { b->onClick.Subscribe(std::forward<F>(f)); }

// A plain pill with a label in it (the loop counter).
TextLabel* InfoPill(SceneNode& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 position,
                    Vec2 size) {
    GameObject* pill = Rect(parent, name, anchor, position, size);
    // A radius of half the height rounds the ends fully: a pill 84 high gets radius 42 and text of
    // about 43.7. The pill is decoration, so it lets taps through.
    RoundedImage(*pill, Palette::kShade, static_cast<int>(size.y * 0.5f))->raycastTarget = false;
    GameObject* label = Fill(pill->node(), "Text");
    return Label(*label, text, size.y * 0.52f);
}

// A weapon slot: its background, child 0 the icon, then (in-game) a cooldown fill, and the
// weapon's name on a strip along its bottom edge.
GameObject* WeaponSlot(SceneNode& parent, int i, float x, float y, bool withCooldown, const SpritePtr& lockedBG,
                       const SpritePtr& lockIcon) {
    constexpr float kSize = 150;
    GameObject* slot = Rect(parent, "WeaponSlot" + std::to_string(i), {0.5f, 0}, {x, y}, {kSize, kSize});
    auto* bg = slot->AddComponent<UiImage>();
    bg->SetSprite(SpriteFactory::RoundedRect(28, Palette::kWhite, 5, {1, 1, 1, 1}));
    // Slicing keeps the rounded corners in shape when the sprite is stretched to the slot's size.
    bg->type = UiImage::Type::Sliced;
    bg->raycastTarget = false;
    // Must stay the first child created, since that is what makes it child 0; anything added ahead
    // of it would shift the index. It sits 14 above centre to leave room for the name strip.
    GameObject* icon = Rect(slot->node(), "Icon", {0.5f, 0.5f}, {0, 14}, {84, 84});
    auto* iconImg = icon->AddComponent<UiImage>();
    iconImg->SetSprite(lockIcon);
    iconImg->preserveAspect = true;
    iconImg->raycastTarget = false;
    iconImg->color = Palette::kInk;
    // Created after the icon and before the name, so the translucent sweep covers the icon but not
    // the text. The fill starts at 0, which shows nothing until a cooldown raises it.
    if (withCooldown) {
        GameObject* cd = GameObject::CreateChild(slot->node(), "Cooldown");
        cd->AddComponent<RectNode>()->Stretch({10, 10, 10, 10});
        auto* fill = cd->AddComponent<UiImage>();
        fill->SetSprite(SpriteFactory::Circle(128));
        fill->color = {1, 1, 1, 0.35f};
        fill->SetFill(UiImage::FillMethod::Radial360, UiImage::FillOrigin::Top, 0);
        fill->raycastTarget = false;
    }
    GameObject* label = Rect(slot->node(), "Name", {0.5f, 0}, {0, 8}, {kSize - 12, 38});
    Label(*label, "", 28, Palette::kInk)->wordWrap = false;
    // The slot leaves here with the locked look, as this replaces the white tile set above. The
    // callers then give slot 0 the filled sprite.
    bg->sprite = lockedBG;
    return slot;
}

// The free part of a panel between its top and bottom pieces, which the board camera fills.
void BoardArea(SceneNode& panel, float top, float bottom) {
    GameObject* area = GameObject::CreateChild(panel, "BoardArea");
    // The insets leave the full width and cut off top and bottom. On a panel 1920 high, the home
    // panel's 480 and 560 leave 880 for the board.
    area->AddComponent<RectNode>()->Stretch({0, bottom, 0, top});
    area->AddComponent<BoardAreaReporter>();
}

void BuildHome(GameObject& root, CanvasController& cc) {
    HomeUI* home = Screen<HomeUI>(root, "Home", 0.04f);
    SceneNode& n = home->node();
    // A soft wash at the bottom so the button reads on any board colour.
    GameObject* wash = GameObject::CreateChild(n, "Wash");
    // It runs on below the panel's bottom edge, under the system bars the safe area leaves out.
    wash->AddComponent<RectNode>()->SetAnchors({0, 0}, {1, 0.3f}).SetSize({0, 400}).SetPosition({0, -200});
    auto* washImg = wash->AddComponent<UiImage>();
    washImg->SetSprite(SpriteFactory::VerticalGradient({0.14f, 0.1f, 0.3f, 0.5f}, {0.14f, 0.1f, 0.3f, 0}));
    washImg->raycastTarget = false;

    CurrencyPill(n, "Coins", IconShape::Coin, Palette::kGold, {0, 1}, {30, -40}, TextDataDisplayer::Values::Coins);
    CurrencyPill(n, "Gems", IconShape::Gem, {0.45f, 0.85f, 1.f, 1}, {0, 1}, {330, -40}, TextDataDisplayer::Values::Gems);
    Button* settings = RoundButton(n, "SettingsButton", IconShape::Gear, Palette::kBlue, {1, 1}, {-30, -28}, 130);
    // The panel can be captured as a bare pointer because the button is its own descendant.
    OnClick(settings, [home] { home->OpenSettings(); });
    // The title and the tagline sit above the board, never on it.
    OutlinedLabel(n, "Title", "TILELOOP", 150, {0.5f, 1}, {0, -190}, {1040, 190}, Palette::kGold, Darker(Palette::kOrange, 0.35f));
    OutlinedLabel(n, "Subtitle", "roll  -  hop  -  fight  -  loot", 52, {0.5f, 1}, {0, -385}, {1000, 80});
    BoardArea(n, 480, 560);
    // The two ways to play side by side, above the bottom bar.
    Button* play = BigButton(n, "PlayButton", "PLAY", Palette::kGreen, {0.5f, 0}, {-215, 285}, {550, 220}, IconShape::Play, 110);
    OnClick(play, [home] { home->Play(); });
    // The second way to play: the chain of islands.
    Button* islands = BigButton(n, "IslandsButton", "ISLANDS", Palette::kBlue, {0.5f, 0}, {300, 285}, {400, 220}, IconShape::Count, 74);
    OnClick(islands, [home] { home->PlayIslands(); });
    // Being in this list lets the panel be found by name and, later in the build, takes it into
    // the safe-area fit.
    cc.panels.push_back(home->gameObject());
}

void BuildMain(GameObject& root, CanvasController& cc) {
    MainUI* main = Screen<MainUI>(root, "Main", 0.02f);
    SceneNode& n = main->node();
    // The counters sit on the panel's own object, so they are active together with it. Their text
    // labels are handed over below as each one is built.
    auto* counters = main->gameObject()->AddComponent<RunCounters>();
    counters->panel = main;
    // The top bar: pause, the progress to the boss, the map.
    GameObject* bar = Rect(n, "TopBar", {0.5f, 1}, {0, -24}, {1040, 200});
    RoundedImage(*bar, {1.f, 0.97f, 0.9f, 0.94f}, 48, 6, {1, 1, 1, 1})->raycastTarget = false;
    Button* pause = RoundButton(bar->node(), "PauseButton", IconShape::Pause, Palette::kOrange, {0, 0.5f}, {22, 0}, 140);
    Button* map = RoundButton(bar->node(), "MapButton", IconShape::Map, Palette::kPurple, {1, 0.5f}, {-22, 14}, 130);
    GameObject* mapCaption = Rect(bar->node(), "MapCaption", {1, 0}, {-27, 8}, {120, 40});
    Label(*mapCaption, "MAP", 30, Palette::kPurple);
    ShadowLabel(bar->node(), "ProgressTitle", "BOSS", 44, {0.5f, 1}, {0, -16}, {560, 60}, Palette::kRed)->color = Palette::kRed;
    UiImage* fill = PillBar(bar->node(), "Progress", {0.5f, 0}, {0, 36}, {640, 76}, {0.16f, 0.15f, 0.25f, 0.85f},
                            Palette::kGreen, 8);
    // PillBar returns the moving fill, so the numbers go on its parent instead. There they span
    // the whole bar at any progress and are drawn over the fill.
    GameObject* numbers = Fill(*fill->node().parent(), "ProgressNumbers");
    counters->progressText = Label(*numbers, "0 / 0", 40);

    // Under the bar: the loop under way and the coins.
    counters->loopText = InfoPill(n, "LoopPill", "Loop 1/3", {0, 1}, {30, -240}, {250, 84});
    CurrencyPill(n, "Coins", IconShape::Coin, Palette::kGold, {1, 1}, {-30, -240}, TextDataDisplayer::Values::Coins, {250, 84});

    // The goal, and in its place once the dice rest their sum: white bold text on a dark pill.
    GameObject* goalBox = Rect(n, "GoalBox", {0.5f, 1}, {0, -340}, {900, 130});
    RoundedImage(*goalBox, Palette::kShade, 50)->raycastTarget = false;
    GameObject* goalGo = Fill(goalBox->node(), "GoalText");
    TextLabel* goal = Label(*goalGo, "", 44);
    // The goal and sum boxes overlap, one 130 high at -340 and the other 110 high at -350, so both
    // start hidden and the panel is given each box to switch.
    goalBox->SetActive(false);
    main->goalBox = goalBox;
    GameObject* sumBox = Rect(n, "DiceSumBox", {0.5f, 1}, {0, -350}, {520, 110});
    RoundedImage(*sumBox, Palette::kShade, 55)->raycastTarget = false;
    main->diceSumText = Label(*Fill(sumBox->node(), "DiceSum"), "", 66, Palette::kGold);
    sumBox->SetActive(false);
    main->diceSumBox = sumBox;

    // 480 clears the goal box, which reaches down to 340 + 130 = 470 at most. 580 clears the
    // weapons title, whose top is at 520 + 46 = 566 at most. Moving either piece means changing
    // these numbers too.
    BoardArea(n, 480, 580);

    // Weapons above the roll button.
    GameObject* weaponsTitle = Rect(n, "WeaponsTitle", {0.5f, 0}, {0, 520}, {600, 46});
    Label(*weaponsTitle, "WEAPONS", 34, Palette::kWhite);
    // One background and one lock icon are made for all four slots. The panel keeps the same two
    // sprites below.
    const SpritePtr lockedBG = SpriteFactory::RoundedRect(28, {0.55f, 0.55f, 0.62f, 0.85f}, 5, {1, 1, 1, 0.5f});
    const SpritePtr lockIcon = SpriteFactory::Icon(IconShape::Lock, 128);
    for (int i = 0; i < 4; ++i) {
        // The x positions come out as -255, -85, 85 and 255, centred on the panel. A step of 170
        // with slots 150 wide leaves gaps of 20.
        GameObject* slot = WeaponSlot(n, i, -255.f + 170.f * static_cast<float>(i), 365, false, lockedBG, lockIcon);
        main->inventoryWeapons.push_back(slot);
    }
    // The first slot carries the filled look; the panel captures it when enabled.
    main->inventoryWeapons[0]->GetComponent<UiImage>()->sprite = SpriteFactory::RoundedRect(28, {1.f, 0.97f, 0.9f, 1}, 5, Palette::kGold);
    main->lockedBG = lockedBG;
    main->lockIcon = lockIcon;

    Button* roll = BigButton(n, "RollButton", "ROLL", Palette::kOrange, {0.5f, 0}, {0, 110}, {640, 230}, IconShape::Die, 116);
    // If the animation data is not there, the button is still built and still clickable;
    // rollButtonAnim just stays unset, so code using it has to allow for that.
    if (auto data = Resources::Load<AnimationControllerData>(kRollButtonController)) {
        auto* anim = roll->gameObject()->AddComponent<AnimationController>(data);
        main->rollButtonAnim = anim;
    }
    OnClick(roll, [main] { main->ClickedRollDice(); });
    OnClick(pause, [main] { main->PauseGame(); });
    OnClick(map, [main] { main->ClickedMap(); });
    // The talent cards, in reach between rolls; the cards screen comes back here.
    Button* cards = RoundButton(n, "CardsButton", IconShape::Star, Palette::kPurple, {0, 0}, {40, 150}, 150);
    GameObject* cardsCaption = Rect(n, "CardsCaption", {0, 0}, {40, 104}, {150, 44});
    Label(*cardsCaption, "CARDS", 32, Palette::kWhite);
    OnClick(cards, [main] { main->ClickedTalentCards(); });
    main->talentCardsBtn = cards;
    // These references are set while both the panel and the canvas are inactive, so they are ready
    // before the panel is first enabled.
    main->rollButton = roll;
    main->pauseBtn = pause;
    main->mapBtn = map;
    main->progressFill = fill;
    main->goalText = goal;
    cc.panels.push_back(main->gameObject());
}

void BuildIngame(GameObject& root, CanvasController& cc) {
    IngameUI* ingame = Screen<IngameUI>(root, "Ingame", 0.02f);
    SceneNode& n = ingame->node();
    // The title is two objects, the label returned here and a shadow beside it, and fightTitle
    // takes both so they can be handled together.
    ingame->fightTitle.push_back(ShadowLabel(n, "FightTitle", "FIGHT!", 120, {0.5f, 1}, {0, -120}, {900, 170}, Palette::kRed)->gameObject());
    // Relies on ShadowLabel naming the shadow after its label with "Shadow" added. Renaming the
    // title without changing this lookup would leave the shadow out of the list, with no error.
    if (SceneNode* shadow = n.Find("FightTitleShadow")) ingame->fightTitle.push_back(shadow->gameObject());
    const SpritePtr lockedBG = SpriteFactory::RoundedRect(28, {0.55f, 0.55f, 0.62f, 0.85f}, 5, {1, 1, 1, 0.5f});
    const SpritePtr lockIcon = SpriteFactory::Icon(IconShape::Lock, 128);
    for (int i = 0; i < 4; ++i)
        ingame->inventoryWeapons.push_back(WeaponSlot(n, i, -255.f + 170.f * static_cast<float>(i), 160, true, lockedBG, lockIcon));
    // As on the main panel, slot 0 carries the filled look, while lockedBG and lockIcon below give
    // the panel the locked one.
    ingame->inventoryWeapons[0]->GetComponent<UiImage>()->sprite = SpriteFactory::RoundedRect(28, {1.f, 0.97f, 0.9f, 1}, 5, Palette::kGold);
    ingame->lockedBG = lockedBG;
    ingame->lockIcon = lockIcon;
    cc.panels.push_back(ingame->gameObject());
}

}  // namespace

// Builds the canvas once and returns its root. Each entry in parts is a function that adds further
// screens or layers, given the root, the controller and the bottom bar's object.
GameObject* BuildGameCanvas(const std::vector<CanvasPart>& parts) {
    // A second call returns the existing canvas and ignores its parts, so extra screens have to be
    // passed on the first call.
    if (CanvasController::HasInstance()) return CanvasController::Instance()->gameObject();
    GameObject* root = GameObject::Create("Canvas");
    root->SetActive(false);  // the controller wakes once its arrays are filled
    root->AddComponent<Canvas>();
    root->AddComponent<RectNode>()->Stretch();
    auto* cc = root->AddComponent<CanvasController>();
    // Screens, the bar, the tutorial and the layers parts add fill the safe area.
    auto* fit = root->AddComponent<SafeAreaFit>();
    BuildHome(*root, *cc);
    BuildMain(*root, *cc);
    BuildIngame(*root, *cc);
    // Built before the parts and the tutorial, since both are handed the bar.
    BottomBarUI* bar = BuildBottomBar(*root, *cc);
    // Empty functions are skipped. Running here puts what the parts add to the root above the
    // panels and the bar, but below the pause and settings popups.
    for (const CanvasPart& part : parts)
        if (part) part(*root, *cc, *bar->gameObject());
    GameObject* tutorial = BuildTutorial(*root, *bar);
    cc->popups.push_back(BuildPausePopup(root->node())->gameObject());
    cc->popups.push_back(BuildSettingsPopup(root->node())->gameObject());
    BuildTilePopups(root->node(), *cc);
    // Created after the popups so that the fade covers them as well.
    cc->fadeToBlackImage = ScreenBuilder::FadeToBlack(root->node());
    // Last, so it lies over every screen: swallows taps while a screen animates.
    cc->interactionBlocker = ScreenBuilder::InteractionBlocker(root->node());
    // Has to follow the builders and the parts, because it reads the finished lists; a panel or
    // overlay registered later would miss the safe-area fit. The popup list is not walked, so
    // popups are not fitted here.
    for (const auto* list : {&cc->panels, &cc->overlays})
        for (const auto& screen : *list)
            if (screen) fit->screens.push_back(screen->GetComponent<RectNode>());
    // The tutorial is in neither of the two lists, so it is added by hand.
    fit->screens.push_back(tutorial->GetComponent<RectNode>());
    // Waking the root comes last, when the lists, the blocker and the fit are complete. The three
    // panels built here stay hidden, as each was switched off on its own.
    root->SetActive(true);
    return root;
}

// Builds the bubble with the number of moves left that belongs to the hero. It is returned
// inactive, and the board's screens later find it by type to show a number or hide it.
GameObject* BuildMoveCounter(Scene& scene, GameObject* hero) {
    GameObject* go = GameObject::Create("MoveCounter", &scene);
    go->SetActive(false);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    go->AddComponent<RectNode>()->SetSize({220, 220});
    // Canvas units become world units here: 220 * 0.0042 makes the bubble about 0.92 across. The
    // layout inside can go on using the larger numbers.
    go->node().SetLocalScale(Vec3(0.0042f));
    GameObject* bubble = Fill(go->node(), "Bubble");
    auto* img = bubble->AddComponent<UiImage>();
    img->SetSprite(SpriteFactory::Circle(128, Palette::kWhite, 10, Palette::kOrange));
    img->raycastTarget = false;
    // Added after the bubble so the digits are drawn on top of it.
    GameObject* number = Fill(go->node(), "Number");
    TextLabel* text = Label(*number, "0", 130, Palette::kInk);
    auto* counter = go->AddComponent<MoveCounterCanvas>();
    counter->numberText = text;
    counter->c = canvas;
    counter->hero = hero;
    counter->heightAboveHero = 3.2f;
    return go;
}

// True once the roll button's animation data is loaded; what went wrong otherwise is gathered in
// problems.
bool LoadPanelContent(ContentProblems& problems) {
    return PreloadAnimationController(kRollButtonController, problems) != nullptr;
}

// For callers that want a single message: error receives the first problem only, may be null, and
// is left untouched on success.
bool LoadPanelContent(std::string* error) {
    ContentProblems problems;
    if (LoadPanelContent(problems)) return true;
    if (error) *error = problems.First();
    return false;
}

}  // namespace tl

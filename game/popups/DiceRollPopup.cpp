/*
 * Shows the six sides of the island die and plays the throw. OnEnable takes a copy of the sides
 * and of the chosen result; CastDie then starts the tumble and a timer, Update moves the highlight
 * until it rests on the result, and AcceptRoll closes the popup and confirms the island. The throw
 * is therefore settled before the button is pressed, and the tumble only displays it.
 * BuildDiceRollPopup creates the views that the other methods fill.
 */
#include "game/popups/DiceRollPopup.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/popups/PopupLayouts.h"
#include "game/screens/ScreenBuilder.h"

namespace tl {

namespace {

using SB = ScreenBuilder;

// Three faces and two gaps span 3 * 230 + 2 * 50 = 790 across.
constexpr float kFace = 230;
constexpr float kFaceGap = 50;
constexpr float kPip = 52;
// Three pips span 2 * 66 + 52 = 184, which fits in a face of 230 and leaves 14 between neighbours.
constexpr float kPipStep = 66;
constexpr float kFacesTop = 290;  // from the card's top to the first row's top edge
constexpr int kTumbleHops = 9;

// Where side `i` sits on the card: two rows of three, from the card's top centre.
Vec2 FacePosition(int i) {
    // Side 4 gives column 1 and row 1, so its centre is at (0, -290 - 115 - 280) = (0, -685); y
    // falls going down the card.
    const int col = i % 3, row = i / 3;
    return {(static_cast<float>(col) - 1.f) * (kFace + kFaceGap), -kFacesTop - kFace * 0.5f - static_cast<float>(row) * (kFace + kFaceGap)};
}

struct MarkLook {
    Color face;
    IconShape icon;
    Color iconColor;
};

MarkLook LookOf(DiceRollSide::Mark mark) {
    switch (mark) {
        case DiceRollSide::Mark::Elite: return {{0.86f, 0.24f, 0.3f, 1}, IconShape::Bolt, {1.f, 0.92f, 0.4f, 1}};
        case DiceRollSide::Mark::Campfire: return {{1.f, 0.6f, 0.18f, 1}, IconShape::Heart, Color::White()};
        case DiceRollSide::Mark::Boss: return {{0.25f, 0.12f, 0.36f, 1}, IconShape::Star, {1.f, 0.8f, 0.2f, 1}};
        case DiceRollSide::Mark::Start: return {{0.31f, 0.79f, 0.36f, 1}, IconShape::Play, Color::White()};
        case DiceRollSide::Mark::Pips: break;
    }
    // IconShape::Count stands for "no icon" here, and ShowFaces hides the mark when it sees it.
    return {{1.f, 0.97f, 0.91f, 1}, IconShape::Count, Color::White()};
}

DiceRollPopup::FaceView BuildFace(SceneNode& card, int i) {
    DiceRollPopup::FaceView v;
    GameObject* face = SB::CentredRect(card, "Face" + std::to_string(i + 1), {0.5f, 1}, FacePosition(i), {kFace, kFace});
    v.face = face;
    v.background = SB::Rounded(*face, LookOf(DiceRollSide::Mark::Pips).face, 44, 8, {0.2f, 0.17f, 0.31f, 1});
    v.background->raycastTarget = false;
    for (int k = 0; k < 9; ++k) {
        // Pip 0 lands at (-66, 66), top left, and pip 8 at (66, -66), bottom right, which is the
        // order the spot numbers 1 to 9 follow.
        const Vec2 at{(static_cast<float>(k % 3) - 1.f) * kPipStep, (1.f - static_cast<float>(k / 3)) * kPipStep};
        GameObject* pip = SB::CentredRect(face->node(), "Pip" + std::to_string(k + 1), {0.5f, 0.5f}, at, {kPip, kPip});
        auto* img = pip->AddComponent<UiImage>();
        img->SetSprite(SpriteFactory::Circle(64, {0.2f, 0.17f, 0.31f, 1}));
        img->raycastTarget = false;
        v.pips.emplace_back(pip);
    }
    GameObject* icon = SB::CentredRect(face->node(), "Mark", {0.5f, 0.5f}, {0, 0}, {150, 150});
    v.icon = icon->AddComponent<UiImage>();
    v.icon->raycastTarget = false;
    v.icon->preserveAspect = true;
    icon->SetActive(false);
    return v;
}

}  // namespace

std::string DiceRollPopup::ResultCaption(const DiceRollSide& face) {
    switch (face.mark) {
        case DiceRollSide::Mark::Elite: return "ELITE FIGHT";
        case DiceRollSide::Mark::Campfire: return "CAMPFIRE";
        case DiceRollSide::Mark::Boss: return "BOSS FIGHT";
        case DiceRollSide::Mark::Start: return "START";
        case DiceRollSide::Mark::Pips: break;
    }
    const size_t n = face.pips.size();
    if (n == 0) return "NO ENEMIES";
    return std::to_string(n) + (n == 1 ? " ENEMY" : " ENEMIES");
}

int DiceRollPopup::TumbleSide(float t, int finalSide) {
    // The remainder of a negative number is negative in C++, so kSides is added and the remainder
    // taken again to stay within 0 to 5.
    const int target = ((finalSide % kSides) + kSides) % kSides;
    if (t >= kTumbleTime) return target;
    // Hop k comes at kTumbleTime * (k / n)^2: quick at first, each wait longer than the last.
    const float u = std::clamp(t / kTumbleTime, 0.f, 1.f);
    // For example, t = 0.225 gives u = 0.25 and floor(0.5 * 9) = hop 4. With target 2 that shows
    // side 2 - 5 = -3, wrapped to 3; at t = 0 it shows 2 - 9 = -7, wrapped to 5.
    const int hop = std::min(kTumbleHops, static_cast<int>(std::floor(std::sqrt(u) * kTumbleHops)));
    // The last hop lands on the result; the earlier ones walk up to it side by side.
    return ((target - (kTumbleHops - hop)) % kSides + kSides) % kSides;
}

void DiceRollPopup::ShowFaces(const std::vector<DiceRollSide>& faces) {
    // Kept because Update takes the caption from this copy once the highlight has settled.
    shown_ = faces;
    for (size_t i = 0; i < faceViews.size(); ++i) {
        FaceView& v = faceViews[i];
        // A missing entry becomes a default side, which has the Pips mark and an empty list and so
        // lights no pip.
        const DiceRollSide face = i < faces.size() ? faces[i] : DiceRollSide{};
        const MarkLook look = LookOf(face.mark);
        if (UiImage* bg = v.background.get()) bg->color = look.face;
        for (size_t k = 0; k < v.pips.size(); ++k) {
            // Spots count from 1 and the views from 0, hence the + 1 in the search.
            const bool shown = face.mark == DiceRollSide::Mark::Pips &&
                               std::find(face.pips.begin(), face.pips.end(), static_cast<int>(k) + 1) != face.pips.end();
            if (GameObject* pip = v.pips[k].get()) pip->SetActive(shown);
        }
        if (UiImage* icon = v.icon.get()) {
            icon->gameObject()->SetActive(look.icon != IconShape::Count);
            if (look.icon != IconShape::Count) icon->SetSprite(SpriteFactory::Icon(look.icon, 128)).SetColor(look.iconColor);
        }
    }
}

// Any side outside 0 to 5 hides the ring; OnEnable passes -1 for this.
void DiceRollPopup::PlaceHighlight(int side) {
    RectNode* ring = highlight.get();
    if (!ring) return;
    const bool shown = side >= 0 && side < kSides;
    ring->gameObject()->SetActive(shown);
    if (shown) ring->SetPosition(FacePosition(side));
}

void DiceRollPopup::OnEnable() {
    choice_.Reset();
    UI_Popup::OnEnable();
    tumbling_ = false;
    tumbleTime_ = 0;
    // Read before the throw, since roll() remakes the island; caption and highlight keep to what
    // was read here.
    result = island ? island.selectedSide() : -1;
    ShowFaces(island ? island.faces() : std::vector<DiceRollSide>{});
    PlaceHighlight(-1);
    if (TextLabel* t = resultText.get()) t->text = "";
    if (Button* b = claimButton.get()) b->interactable = true;
}

void DiceRollPopup::CastDie() {
    // The choice is spent even when no island is installed, as the popup then closes anyway.
    if (!choice_.Take()) return;
    if (!island) {
        Log::Error("No island die to throw: the popup closes");
        Close();
        return;
    }
    if (Button* b = claimButton.get()) b->interactable = false;
    island.roll();
    tumbling_ = true;
    tumbleTime_ = 0;
    PlaceHighlight(TumbleSide(0, result));
    // Runs on game time like the tumble in Update. The 1.1 s delay outlasts the 0.9 s tumble,
    // which leaves about 0.2 s to read the caption.
    RoutineHelper::DelayedCall(kAcceptDelay, [this] { AcceptRoll(); }, {.owner = this});
}

void DiceRollPopup::AcceptRoll() {
    tumbling_ = false;
    Close();
    // Tested again because island is static and may have been replaced or cleared during the
    // delay.
    if (island) island.confirm();
}

void DiceRollPopup::Update() {
    if (!tumbling_) return;
    tumbleTime_ += Time::deltaTime();
    PlaceHighlight(TumbleSide(tumbleTime_, result));
    if (tumbleTime_ < kTumbleTime) return;
    TextLabel* t = resultText.get();
    // The empty text marks the caption as not yet written, so it is set once per throw although
    // Update keeps running until AcceptRoll. The range check covers a result of -1 or one with no
    // side shown.
    if (t && t->text.empty() && result >= 0 && result < static_cast<int>(shown_.size())) t->text = ResultCaption(shown_[result]);
}

DiceRollPopup* BuildDiceRollPopup(SceneNode& root) {
    SB::Built built;
    ScreenLayout layout = PopupLayout("DiceRoll", "ISLAND DIE", SB::kBlue, 1240);
    auto* p = SB::Build<DiceRollPopup>(root, "DiceRoll", layout, [](DiceRollPopup&) { return SB::Actions{}; }, &built);
    SceneNode& card = built.card->node();
    // The views must be added in die order, because ShowFaces matches them to the sides by index.
    for (int i = 0; i < DiceRollPopup::kSides; ++i) p->faceViews.push_back(BuildFace(card, i));
    // The ring reaches 22 past the face on each side, less than the gap of 50, so it does not
    // touch the neighbouring face. Its fill is transparent to keep the face visible.
    GameObject* ring = SB::CentredRect(card, "Highlight", {0.5f, 1}, FacePosition(0), {kFace + 44, kFace + 44});
    auto* ringImg = ring->AddComponent<UiImage>();
    ringImg->SetSprite(SpriteFactory::RoundedRect(60, {1, 1, 1, 0}, 16, {1.f, 0.8f, 0.2f, 1}));
    ringImg->type = UiImage::Type::Sliced;
    ringImg->raycastTarget = false;
    ring->SetActive(false);
    p->highlight = ring->GetComponent<RectNode>();
    GameObject* result = SB::CentredRect(card, "Result", {0.5f, 0}, {0, 330}, {880, 110});
    p->resultText = SB::Label(*result, "", 78, {0.2f, 0.17f, 0.31f, 1});
    Button* cast = SB::PillButton(card, "ThrowButton", "THROW", IconShape::Die, SB::kOrange, {0.5f, 0}, {0, 80}, {620, 170});
    cast->onClick.Subscribe([p] { p->CastDie(); });
    p->claimButton = cast;
    return p;
}

}  // namespace tl

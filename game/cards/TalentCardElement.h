#pragma once
// One talent card on the cards screen: its face (frame by rarity, the statistic's icon, the
// title, a star per level), its back while it lies face down, a drop shadow, the glow of a card
// being revealed and the "NEW" tag. Tapping it calls `onClicked` (the screen's ShowStats).
//
// The UI draws flat, so the turn about the vertical axis is shown as the picture narrowing
// (|cos| of the angle) with the back in view past 90 degrees; the element's own scale and
// rotation stay free for the screen's moves.
#include <functional>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "game/framework/RoutineHelper.h"
#include "game/talents/TalentCards.h"

namespace tl {

class Button;
class GameObject;
class RectNode;
class SceneNode;
class TextLabel;
class UiImage;

class TalentCardElement : public Component {
public:
    static constexpr Vec2 kSize{280, 380};  // canvas units at scale 1

    SpritePtr regularStars, commonCard, superCard, epicCard;
    Ref<UiImage> dropShadow, glow, bg, starTemplate, icon;
    std::vector<Ref<UiImage>> stars;
    Ref<TextLabel> title;
    Ref<GameObject> newTag, backSide, body;
    Ref<Button> btn;
    Curve flipCardCurve = Curve::EaseInOut(0, 0, 1, 1);
    TalentCard talentCard;
    bool isFlipped = false;
    float glowAlpha = 0.8f;
    std::function<void(TalentCardElement&)> onClicked;

    // Shows the card: title, icon, face by rarity ("Unsupported skillType! " + name and the
    // common face for any other), a star per level above -1.
    void Setup(const TalentCard& card);
    void SetCardShowing();
    void SetCardFlipped();
    // Turns the card face up in 0.25 s of real time, then calls onComplete.
    void FlipCard(std::function<void()> onComplete);
    void ShowDropShadow(bool force);
    void HideDropShadow(bool force);
    void ShowGlow(bool force);
    void HideGlow(bool force);

    // The turn about the vertical axis in degrees: 0 face up, 180 face down.
    void SetFlipAngle(float degrees);
    float flipAngle() const { return flipAngle_; }
    int StarsShown() const;
    RectNode& rect() const;

private:
    void SetAlpha(UiImage* img, float a);
    DelayedRoutine FadeTo(UiImage* img, float to, float seconds, DelayedRoutine& slot);
    // At once when forced, else a tween over `seconds`.
    void SetShown(UiImage* img, float alpha, bool force, float seconds, DelayedRoutine& slot);
    void SetStars(int count);

    float flipAngle_ = 0;
    DelayedRoutine shadowTween_, glowTween_, flipTween_;
};

// Builds a card element under `parent`, face down, anchored at the parent's centre.
TalentCardElement* BuildTalentCardElement(SceneNode& parent, const std::string& name);

}  // namespace tl

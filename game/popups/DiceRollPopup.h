#pragma once
// The island die: its six sides as the next islands they stand for (the pips where enemies
// rise, or the elite, campfire or boss mark), a throw that tumbles a highlight over the sides
// and lands on the side the island manager has chosen, then, 1.1 s of game time later, the
// popup closes and the island is confirmed (it rises). The island mode reaches it through
// `island`, installed by the game; the popup knows nothing else of islands.
#include <functional>
#include <string>
#include <vector>
#include "engine/scene/Object.h"
#include "game/framework/RoutineHelper.h"
#include "game/popups/OneChoice.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class Button;
class GameObject;
class RectNode;
class SceneNode;
class TextLabel;
class UiImage;

// One side of the island die as the player sees it.
struct DiceRollSide {
    enum class Mark { Pips, Elite, Campfire, Boss, Start };
    Mark mark = Mark::Pips;
    std::vector<int> pips;  // enemy spots 1..9, row by row from the top left (Pips only)
};

// What the popup asks of the island mode.
struct DiceRollIsland {
    std::function<std::vector<DiceRollSide>()> faces;  // the six sides, in die order
    std::function<int()> selectedSide;                  // 0..5: where the throw lands
    std::function<void()> roll;                         // the throw (the island is remade)
    std::function<void()> confirm;                      // the island rises
    explicit operator bool() const { return faces && selectedSide && roll && confirm; }
};

class DiceRollPopup : public UI_Popup {
public:
    static constexpr int kSides = 6;
    static constexpr float kAcceptDelay = 1.1f;  // s of game time from the throw to the rise
    static constexpr float kTumbleTime = 0.9f;   // the highlight settles on the result by then

    static inline DiceRollIsland island;

    Ref<TextLabel> resultText;
    Ref<Button> claimButton;  // the throw
    int result = -1;          // the side the throw lands on, read when the popup opens
    // One per side: the face, its pips (nine, grid order) and its mark icon.
    struct FaceView {
        Ref<GameObject> face;
        Ref<UiImage> background;
        std::vector<Ref<GameObject>> pips;
        Ref<UiImage> icon;
    };
    std::vector<FaceView> faceViews;
    Ref<RectNode> highlight;  // the ring that tumbles over the faces

    // The throw button: throws the die, then after kAcceptDelay AcceptRoll().
    void CastDie();
    // Closes, then confirms the island.
    void AcceptRoll();
    // Wired in the layout as a second way to throw; it does nothing.
    void RollDice() {}

    // "3 ENEMIES", "1 ENEMY", "NO ENEMIES", "ELITE FIGHT", "CAMPFIRE", "BOSS FIGHT", "START".
    static std::string ResultCaption(const DiceRollSide& face);
    // The side the tumbling highlight shows `t` seconds into the throw: a few hops that slow
    // down and end on `result` at kTumbleTime.
    static int TumbleSide(float t, int result);
    // Shows `faces` on the face views (missing entries show blank).
    void ShowFaces(const std::vector<DiceRollSide>& faces);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PlaceHighlight(int side);

    OneChoice choice_;
    std::vector<DiceRollSide> shown_;
    bool tumbling_ = false;
    float tumbleTime_ = 0;
};

// Built in code, inactive, named "DiceRoll".
DiceRollPopup* BuildDiceRollPopup(SceneNode& canvasRoot);

}  // namespace tl

#pragma once
// The board's dice. A throw is simulated first, inside the frame of the request, in a private
// physics world ("DicePhysicsScene") with invisible copies of the dice; every frame is
// recorded. Each die's recording is then turned by one fixed rotation so that the wanted face
// ends on top, and replayed on the visible dice one recorded frame per physics step; frames drawn
// between two steps show the dice between the two recorded poses. What stands in the tray (the
// boss figure) stands in the private world too, so the dice bounce off it instead of through.
#include <array>
#include <functional>
#include <memory>
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardContent.h"

namespace tl {

class PhysicsBody;
class PhysicsWorld;

struct DiceRollRecording {
    int upFace = -1;                 ///< face index (0-5) the replay shows on top
    Quat rotOffset{1, 0, 0, 0};      ///< applied on the right of every recorded rotation
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
};

class DiceThrowerPrecalc : public Component {
public:
    using OnComplete = std::function<void(int, int)>;
    static constexpr float kGravity = -98.10001f;  // ten times standard gravity, shared with the arena
    static constexpr int kMaxThrowAttempts = 64;   // a tray that never lets the dice rest gives up here

    // --- scene values ---
    std::array<Ref<GameObject>, 2> diceSource;  ///< the visible dice
    Ref<GameObject> boundarySource;             ///< the tray; copied into the private scene, then deactivated
    Ref<GameObject> player;                     ///< the throw is aimed at the hero's figure
    /// Objects standing in the tray: before each throw their live colliders (on them and their
    /// active children, triggers left out) are copied into the private world where they stand.
    std::vector<Ref<GameObject>> trayContents;
    DiceData settings;                          ///< tray boxes, die size, settling tuning

    int maxFrames = 100;
    int replayFrameIdx = 0;
    bool isReplaying = false;
    std::function<void()> onReplayComplete;
    std::array<DiceRollRecording, 2> recordings;

    DiceThrowerPrecalc();
    ~DiceThrowerPrecalc() override;

    void Init();
    void RecordAndReplay(OnComplete onComplete, std::vector<int> p);
    // One successful throw into `recordings`; repeated until the dice rest flat.
    void RecordRoll(const std::vector<int>& p);
    void Replay(std::function<void()> onComplete);
    bool DiceSleeping() const;
    static int GetUpFace(const Quat& rotation);
    static Vec3 IdxToFaceDir(int faceIdx);
    static Vec3 GetFaceDir(const Quat& rotation, int faceIdx);

    // Throws made by the last RecordRoll (1 when the first one succeeded) and the private world.
    int lastThrowAttempts() const { return lastAttempts_; }
    PhysicsWorld* dicePhysicsScene() const { return world_.get(); }
    PhysicsBody* dieCopy(int i) const { return dice_[i]; }
    // The bodies copied from `trayContents` for the last throw.
    const std::vector<PhysicsBody*>& trayContentBodies() const { return contentBodies_; }
    bool IsInitialised() const { return world_ != nullptr; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class ThrowResult { Settled, NotSettled, NotFlat };
    ThrowResult ThrowOnce(int wantedA, int wantedB);
    void CopyTrayContents();
    // Shows the pose `t` of the way from recorded frame `frame` to the next one (t in [0, 1]).
    void ShowFrame(int frame, float t = 0);

    std::unique_ptr<PhysicsWorld> world_;
    std::array<PhysicsBody*, 2> dice_{};
    std::vector<PhysicsBody*> contentBodies_;
    std::array<Ref<GameObject>, 2> diceCopies_;
    Ref<GameObject> boundary_;
    int privateSceneHandle_ = -1;
    int lastAttempts_ = 0;
};

}  // namespace tl

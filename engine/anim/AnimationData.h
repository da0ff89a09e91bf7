#pragma once
// What an animation controller plays, as authored in content/anim/<name>.json: parameters,
// named states with their length, loop flag, speed and keyed tracks, animation events, and the
// transitions between states. Loaded with Resources::Load<AnimationControllerData>("anim/<name>").
//
// File layout (every field but "states" and a state's "name" may be left out):
//   { "defaultState": "Idle", "unscaledTime": false,
//     "parameters": [ {"name": "AnimSpeed", "type": "float", "default": 1},
//                     {"name": "select", "type": "trigger"} ],
//     "states": [ { "name": "JumpTile", "length": 1, "loop": false, "speed": 1,
//                   "speedParameter": "AnimSpeed",
//                   "tracks": [ {"path": "Model", "property": "scale",
//                                "y": [[0, 1], [0.5, 1.3], [1, 1]]} ],
//                   "events": [ {"time": 1, "function": "OnLand", "int": 2} ],
//                   "transitions": [ {"to": "Idle", "exitTime": 1, "duration": 0.05} ] } ],
//     "anyState": [ {"to": "Select", "duration": 0,
//                    "conditions": [ {"parameter": "select", "mode": "if"} ]} ] }
//
// Track "property": "position", "rotation" (Euler degrees), "scale" (channels "x", "y", "z");
// "material.color" (channels "r", "g", "b", "a", field "name" the material property,
// "material" the material index); "material.float" and "bound" (channel "value"; "bound"
// names a property registered in AnimationBindings, e.g. "CanvasGroup.alpha"). A channel left
// out keeps the object's value. "additive": true adds position and rotation to the pose the
// object had when bound, and multiplies its scale.
// A curve is a list of keys [t, v] or [t, v, inTangent, outTangent], or
// {"interp": "linear" | "auto" | "flat" | "step", "keys": [...]}; keys without tangents get
// them from the interpolation (linear by default). Times are seconds within the state.
// Condition "mode": "if", "ifNot" (bools and triggers), "greater", "less", "equals",
// "notEqual" (floats and ints, against "threshold"). Transition "duration" is in seconds.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/core/ContentReader.h"
#include "engine/core/Curve.h"

namespace tl {

enum class AnimProperty { Position, Rotation, Scale, MaterialColor, MaterialFloat, Bound };

struct AnimTrack {
    std::string path;         // child path ("/"-separated) from the controller's object; "" itself
    AnimProperty property = AnimProperty::Position;
    std::string name;         // material property or bound property
    int materialIndex = 0;
    bool additive = false;
    std::array<std::optional<Curve>, 4> channels;  // x y z, r g b a, or [0] alone
    int ChannelCount() const;
};

struct AnimEventKey {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimTransition {
    std::string to;
    int toIndex = -1;             // resolved on load
    bool hasExitTime = false;
    float exitTime = 1;           // normalized time of the source state
    float duration = 0;           // seconds of cross-fade
    float offset = 0;             // normalized start time in the target
    bool canTransitionToSelf = false;  // any-state transitions only
    std::vector<AnimCondition> conditions;
};

struct AnimState {
    std::string name;
    float length = 1;             // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::string speedParameter;   // a float parameter multiplying the speed, or empty
    std::vector<AnimTrack> tracks;
    std::vector<AnimEventKey> events;  // sorted by time
    std::vector<AnimTransition> transitions;
};

enum class AnimParamType { Float, Int, Bool, Trigger };

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Float;
    float defaultValue = 0;       // ints and bools too (bool: non-zero)
};

struct AnimationControllerData {
    std::vector<AnimParameter> parameters;
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState;
    std::string defaultState;     // empty: the first state
    bool unscaledTime = false;    // real time (UI), so it plays on while the time scale is 0

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int DefaultStateIndex() const;
    // Resolves transition targets and sorts events; throws std::runtime_error naming a
    // transition target, a speed or condition parameter that does not exist.
    void Resolve();
};

// Reads and checks a controller file; every problem goes to the node's list with its field.
void ReadAnimationController(const ContentNode& j, AnimationControllerData& out);
// Throws the first problem (Resources::Load turns that into an error line naming the file).
void from_json(const nlohmann::json& j, AnimationControllerData& out);
// Reads and checks <content dir>/<name>.json ("anim/Hero") and caches it where
// Resources::Load<AnimationControllerData>(name) finds it; null (every problem added) when broken.
std::shared_ptr<const AnimationControllerData> PreloadAnimationController(const std::string& name, ContentProblems& problems);
// The curve at `key` of `owner` in the file's notation (see above); false (a problem noted) when
// it is malformed.
bool ReadAnimCurve(const ContentNode& owner, const char* key, Curve& out);

}  // namespace tl

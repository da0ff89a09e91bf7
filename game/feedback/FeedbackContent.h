#pragma once
// The feedback folder's templates, built from content/feedback/*.json:
//   "FeedbackManager"           flash materials, flash and scale curves, presets
//   "EffectManager"             the pooled effect definitions
//   "Effects/<name>"            a particle burst per effect of that list
//   "Singletons/SoundManager"   the sound and music lists
//   "InputManager"              the touch input manager
// Call RegisterFeedbackTemplates once at start-up (after the content folder is set).
#include <string>
#include <nlohmann/json.hpp>
#include "engine/core/Curve.h"

namespace tl {

class FeedbackManager;
class SoundManager;
class EffectManager;

inline constexpr const char* kSoundManagerTemplate = "Singletons/SoundManager";

void RegisterFeedbackTemplates();

// A curve from [[time, value, inTangent, outTangent], ...]; the tangents may be left out.
Curve CurveFromKeys(const nlohmann::json& keys);
// Fills the manager's tuning from content/feedback/FeedbackManager.json; false when it can't.
bool ApplyFeedbackTuning(FeedbackManager& manager);
// Fills the effect definitions from content/feedback/EffectManager.json.
bool ApplyEffectList(EffectManager& manager);
// The template path of a content-built effect: "Effects/" + its name.
std::string EffectTemplatePath(const std::string& effectName);
// Fills the sound and music lists from content/feedback/SoundManager.json.
bool ApplySoundLists(SoundManager& manager);

}  // namespace tl

#pragma once
// The feedback folder's templates, built from content/feedback/*.json:
//   "FeedbackManager"           flash materials, flash and scale curves, presets
//   "EffectManager"             the pooled effect definitions
//   "Effects/<name>"            a particle burst per effect of that list
//   "Singletons/SoundManager"   the sound and music lists
//   "InputManager"              the touch input manager
// Call RegisterFeedbackTemplates once at start-up (after the content folder is set).
// Every number is read against the limits written beside it; CheckFeedbackContent lists every
// problem of the three files at start.
#include <string>
#include <vector>
#include "engine/scene/Resources.h"

namespace tl {

class ContentNode;
class ContentProblems;
class FeedbackManager;
class SoundManager;
class EffectManager;

inline constexpr const char* kSoundManagerTemplate = "Singletons/SoundManager";

void RegisterFeedbackTemplates();

// Reads the three files, adding every problem, and the template names they give (checked once
// every template is registered).
void CheckFeedbackContent(ContentProblems& problems, std::vector<TemplateRef>& templates);
void ReadFeedbackTuning(const ContentNode& j, FeedbackManager& manager);
void ReadEffectList(const ContentNode& j, EffectManager& manager, std::vector<TemplateRef>* templates = nullptr);
void ReadSoundLists(const ContentNode& j, SoundManager& manager);

// Fills the manager's tuning from content/feedback/FeedbackManager.json; false (the first
// problem logged) when it can't.
bool ApplyFeedbackTuning(FeedbackManager& manager);
// Fills the effect definitions from content/feedback/EffectManager.json.
bool ApplyEffectList(EffectManager& manager);
// The template path of a content-built effect: "Effects/" + its name.
std::string EffectTemplatePath(const std::string& effectName);
// Fills the sound and music lists from content/feedback/SoundManager.json.
bool ApplySoundLists(SoundManager& manager);

}  // namespace tl

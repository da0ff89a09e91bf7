#pragma once
// The enemy kinds of content/enemies/ (one file per kind, plus Projectiles.json): read, checked
// and registered as templates "Enemies/<Kind>" (and the shots and arrows they fire).
#include <string>
#include <vector>
#include "game/enemies/EnemyKind.h"

namespace tl {

class ContentProblems;
struct TemplateRef;

inline constexpr const char* kEnemyTemplatePrefix = "Enemies/";
inline constexpr const char* kEnemyProjectilesFile = "Projectiles";

// Reads every kind, adding each problem (one line naming file and field); registers the
// templates of the sound ones. Template names the kinds give go to `templates`.
void LoadEnemyContent(ContentProblems& problems, std::vector<TemplateRef>* templates);
// Builds the kind's enemy under `scene` (used by the template).
void RegisterEnemyKind(const EnemyKindData& kind);
void RegisterEnemyProjectiles(const EnemyProjectilesData& projectiles);
// The template name of a kind.
std::string EnemyTemplateName(const std::string& kind);

}  // namespace tl

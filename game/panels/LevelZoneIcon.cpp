/*
 * Writes the island index next to a randomly picked sprite; the index comes from one source shared
 * by the icons and asked anew on each refresh.
 */
#include "game/panels/LevelZoneIcon.h"

#include <algorithm>
#include "engine/core/Random.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"

namespace tl {

namespace {
std::function<int()>& Source() {
    static std::function<int()> s;
    return s;
}
}  // namespace

void LevelZoneIcon::SetIslandIndexSource(std::function<int()> source) { Source() = std::move(source); }

void LevelZoneIcon::ShowIndex() {
    const int idx = Source() ? Source()() : -1;
    if (TextLabel* t = levelZoneID.get()) t->text = std::to_string(std::max(0, idx));
}

void LevelZoneIcon::ChangeSprite() {
    UiImage* img = image.get();
    // Without an image the number is not refreshed here either; OnEnable still writes it.
    if (!img) return;
    if (!sprites.empty()) img->sprite = sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
    ShowIndex();
}

}  // namespace tl

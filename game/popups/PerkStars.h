#pragma once
// A row of level stars on a perk card: filled up to the perk's level, empty up to its cap.
// Stars are copies of a hidden template image, made and dropped as the cap needs.
#include <vector>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace tl {

class UiImage;

class PerkStars : public Component {
public:
    SpritePtr starFilled;
    SpritePtr starEmpty;
    Ref<UiImage> starTemplate;  // hidden; its size and parent are the stars'
    std::vector<Ref<UiImage>> stars;
    float spacing = 8;          // between two stars, canvas units
    float alignment = 0.5f;     // 0: the row starts at the template's place; 0.5: centred on it

    // `current` filled stars out of `max` (a max below 0 shows none).
    void SetStars(int current, int max);
    int FilledCount() const;
};

}  // namespace tl

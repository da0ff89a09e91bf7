/*
 * Keeps a row of star images matched to the asked number. SetStars hides the template, adds copies
 * beside it or destroys stars from the end, then places and fills the whole row again, so repeated
 * calls with other numbers reuse what is there.
 */
#include "game/popups/PerkStars.h"

#include <algorithm>
#include "engine/scene/GameObject.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiImage.h"

namespace tl {

void PerkStars::SetStars(int current, int max) {
    UiImage* pattern = starTemplate.get();
    if (!pattern) return;
    max = std::max(max, 0);  // a cap below "no cap" would never end the loop below
    pattern->gameObject()->SetActive(false);
    RectNode* patternRect = pattern->GetComponent<RectNode>();
    // Copies become the template's siblings, so its anchors and position hold for them too;
    // without a parent no star is made.
    SceneNode* parent = pattern->node().parent();
    while (static_cast<int>(stars.size()) < max && parent) {
        GameObject* copy = GameObject::CreateChild(*parent, "Star");
        copy->AddComponent<RectNode>()
            ->SetAnchors(patternRect->anchorMin, patternRect->anchorMax)
            .SetPivot(patternRect->pivot)
            .SetSize(patternRect->sizeDelta);
        auto* img = copy->AddComponent<UiImage>();
        img->color = pattern->color;
        img->preserveAspect = true;
        img->raycastTarget = false;
        stars.emplace_back(img);
    }
    while (static_cast<int>(stars.size()) > max) {
        if (UiImage* last = stars.back().get()) GameObject::DestroyImmediate(last->gameObject());
        stars.pop_back();
    }
    // From or centred on the template's place.
    const float step = patternRect->sizeDelta.x + spacing;
    // With a template 44 wide and spacing 8 the step is 52. Four stars at alignment 0.5 start 78
    // left of the template; at alignment 0 they start on it.
    const float first = patternRect->anchoredPosition.x - step * (static_cast<float>(max) - 1) * alignment;
    for (int k = 0; k < max; ++k) {
        UiImage* star = stars[static_cast<size_t>(k)].get();
        if (!star) continue;
        star->gameObject()->SetActive(true);
        star->sprite = k < current ? starFilled : starEmpty;
        star->GetComponent<RectNode>()->anchoredPosition = {first + step * static_cast<float>(k),
                                                            patternRect->anchoredPosition.y};
    }
}

// Counts by sprite, so it reflects the last SetStars only while starFilled is unchanged and
// differs from starEmpty.
int PerkStars::FilledCount() const {
    int n = 0;
    for (const Ref<UiImage>& s : stars)
        if (s && s->sprite == starFilled) ++n;
    return n;
}

}  // namespace tl

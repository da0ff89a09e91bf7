#pragma once
// The island number with a sprite of the island kind. The island manager tells the index (it
// plugs in through SetIslandIndexSource); until then the index reads -1 and 0 is shown.
#include <functional>
#include <vector>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace tl {

class TextLabel;
class UiImage;

class LevelZoneIcon : public Component {
public:
    std::vector<SpritePtr> sprites;
    Ref<UiImage> image;  ///< may be unset
    Ref<TextLabel> levelZoneID;

    void ChangeSprite();
    static void SetIslandIndexSource(std::function<int()> source);

protected:
    void OnEnable() override { ShowIndex(); }

private:
    void ShowIndex();
};

}  // namespace tl

#pragma once
// An image that shows a game value as a sprite and refreshes itself when the value changes.
// A concrete displayer says which sprite stands for `data` now, how to set the image up for it,
// and which change event to follow; the base subscribes while enabled.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

namespace tl {

template <typename T>
class ImageDataDisplayerBase : public Component {
public:
    T data{};

    virtual void SubscribeOnChangedEvent() = 0;
    virtual void UnsubscribeOnChangedEvent() = 0;
    virtual SpritePtr GetSprite() = 0;
    virtual void SetupImageSettings() = 0;

    // The refresh: the sprite first, then the image's settings for it.
    virtual void OnDataChanged() {
        if (UiImage* img = image()) img->sprite = GetSprite();
        SetupImageSettings();
    }

    // The image on this object, found on first use.
    UiImage* image() {
        if (!_image) _image = GetComponent<UiImage>();
        return _image.get();
    }

protected:
    void OnEnable() override {
        SubscribeOnChangedEvent();
        OnDataChanged();
    }
    void OnDisable() override { UnsubscribeOnChangedEvent(); }

    Ref<UiImage> _image;
};

}  // namespace tl

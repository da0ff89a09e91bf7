#pragma once
// A component with a save name (the level component derives from it). Its change hook copies the
// object's name into an empty save name and then names the object after the save name.
#include <string>
#include "engine/scene/GameObject.h"

namespace tl {

class CustomSaveLoadBehaviour : public Component {
public:
    std::string groupName;
    std::string saveName;

    virtual void OnValueChanged() { ValidateSaveName(); }
    bool IsTemplateAsset() const { return false; }

protected:
    virtual void ValidateSaveName() {
        if (saveName.empty()) saveName = gameObject()->name();
        gameObject()->SetName(saveName);
    }
};

}  // namespace tl

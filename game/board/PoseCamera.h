#pragma once
// A camera standing at a content pose under a scene piece (an island, an arena), switched off
// until the camera rig flies the view to it.
#include <string>
#include "game/board/BoardContent.h"

namespace tl {

class Camera;
class SceneNode;

// Made as a child of `parent` named `name`, the pose taken relative to the parent.
Camera* AddPoseCamera(SceneNode& parent, const std::string& name, const CameraPose& pose);

}  // namespace tl

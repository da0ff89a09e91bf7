/*
 * Builds a camera on a new child node and leaves it disabled, with pose and field of view already
 * set for whoever enables it later.
 */
#include "game/board/PoseCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace tl {

Camera* AddPoseCamera(SceneNode& parent, const std::string& name, const CameraPose& pose) {
    GameObject* go = GameObject::CreateChild(parent, name);
    go->node().SetLocalPosition(pose.position);
    go->node().SetLocalRotation(pose.Rotation());
    auto* camera = go->AddComponent<Camera>();
    camera->fieldOfView = pose.fieldOfView;
    camera->SetEnabled(false);
    return camera;
}

}  // namespace tl

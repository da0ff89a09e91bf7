#pragma once
// Position, rotation and scale of a scene object, with its parent and children.
// "Local" values are relative to the parent; world values are derived and cached.
#include <string_view>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

class GameObject;

class SceneNode {
public:
    explicit SceneNode(GameObject* owner) : owner_(owner) {}
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    GameObject* gameObject() const { return owner_; }

    // Local pose.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& r);
    void SetLocalScale(const Vec3& s);
    void SetLocalEulerAngles(const Vec3& deg) { SetLocalRotation(math::Euler(deg)); }
    Vec3 localEulerAngles() const { return math::EulerAngles(localRotation_); }

    // World pose.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);
    void SetPositionAndRotation(const Vec3& p, const Quat& r);
    Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vec3& deg) { SetRotation(math::Euler(deg)); }

    Vec3 forward() const { return math::Rotate(rotation(), math::Forward()); }
    Vec3 up() const { return math::Rotate(rotation(), math::Up()); }
    Vec3 right() const { return math::Rotate(rotation(), math::Right()); }
    void LookAt(const Vec3& worldTarget, const Vec3& up = math::Up());
    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vec3& eulerDeg);  // in local space, like a turn of the object itself

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 InverseTransformDirection(const Vec3& world) const;

    // Hierarchy. With worldPositionStays the world pose is kept, otherwise the local one.
    SceneNode* parent() const { return parent_; }
    void SetParent(SceneNode* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneNode* GetChild(int index) const;
    const std::vector<SceneNode*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    SceneNode* root();
    // Finds a descendant by a "/"-separated path of child names.
    SceneNode* Find(std::string_view path) const;
    bool IsChildOf(const SceneNode* other) const;  // true for self too
    // Incremented on every change of this node's world pose (or any ancestor's).
    unsigned long long version() const;

private:
    void MarkDirty();
    void DetachFromParent();

    GameObject* owner_;
    SceneNode* parent_ = nullptr;
    std::vector<SceneNode*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1.f};
    mutable bool dirty_ = true;
    mutable unsigned long long version_ = 0;
};

}  // namespace tl

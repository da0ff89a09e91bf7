/*
 * Keeps a tree of local poses and derives world poses from it on demand. Setters store local
 * values and mark the whole subtree dirty; localToWorld rebuilds a matrix only when it is dirty,
 * asking the parent for its own first. World setters convert into the parent's space and then use
 * the local ones. A node's parent pointer and its parent's child list must change together, which
 * SetParent and DetachFromParent see to.
 */
#include "engine/scene/SceneNode.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include "engine/scene/GameObject.h"

namespace tl {

void SceneNode::MarkDirty() {
    dirty_ = true;
    ++version_;
    // Descends even into children that are already dirty: stopping there would leave their
    // versions unchanged after a further change.
    for (SceneNode* c : children_) c->MarkDirty();
}

void SceneNode::SetLocalPosition(const Vec3& p) { localPosition_ = p; MarkDirty(); }
void SceneNode::SetLocalRotation(const Quat& r) { localRotation_ = glm::normalize(r); MarkDirty(); }
void SceneNode::SetLocalScale(const Vec3& s) { localScale_ = s; MarkDirty(); }

const Mat4& SceneNode::localToWorld() const {
    if (dirty_) {
        const Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Mat4 SceneNode::worldToLocal() const { return glm::inverse(localToWorld()); }

unsigned long long SceneNode::version() const {
    // Ancestors' changes already bumped ours through MarkDirty.
    return version_;
}

Vec3 SceneNode::position() const { return Vec3(localToWorld()[3]); }

Quat SceneNode::rotation() const {
    Quat r = localRotation_;
    // Each parent's rotation goes on the left, up to the root. Working from quaternions keeps
    // scale out of the result.
    for (SceneNode* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    return glm::normalize(r);
}

Vec3 SceneNode::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplies axis by axis and ignores rotations between the levels, so it is exact only while
    // the scaled axes line up.
    for (SceneNode* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void SceneNode::SetPosition(const Vec3& p) {
    // With an unrotated, unscaled parent at (10,0,0), a world position of (12,0,0) is stored as
    // (2,0,0).
    SetLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1.f)) : p);
}

void SceneNode::SetRotation(const Quat& r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void SceneNode::SetPositionAndRotation(const Vec3& p, const Quat& r) {
    SetPosition(p);
    SetRotation(r);
}

void SceneNode::LookAt(const Vec3& worldTarget, const Vec3& up) {
    SetRotation(math::LookRotation(worldTarget - position(), up));
}

void SceneNode::Rotate(const Vec3& eulerDeg) { SetLocalRotation(localRotation_ * math::Euler(eulerDeg)); }

Vec3 SceneNode::TransformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1.f)); }
Vec3 SceneNode::InverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocal() * Vec4(world, 1.f)); }
// Uses the rotation alone, so position and scale don't affect the result and its length is kept.
Vec3 SceneNode::TransformDirection(const Vec3& local) const { return math::Rotate(rotation(), local); }
Vec3 SceneNode::InverseTransformDirection(const Vec3& world) const {
    return math::Rotate(glm::inverse(rotation()), world);
}

void SceneNode::DetachFromParent() {
    if (!parent_) return;
    // From the back: a tree torn down leaf first finds each child at the end.
    auto& siblings = parent_->children_;
    const auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    // The base of a reverse iterator lies one past its element, hence the step: for C in [A, B,
    // C], next(it).base() points at C itself.
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
    parent_ = nullptr;
    GameObject::ActivityChanged();
}

void SceneNode::SetParent(SceneNode* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuses the node itself as well, since IsChildOf counts self.
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before detaching, because all three walk up through the old parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    GameObject::ActivityChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            // Written straight to the fields, so the subtree is marked once at the end and not for
            // each value.
            localPosition_ = Vec3(parent_->worldToLocal() * Vec4(worldPos, 1.f));
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRot);
            const Vec3 ps = parent_->lossyScale();
            // World scale 6 under a parent scale of 2 gives 3; an axis the parent scales to 0 gets
            // 0 to avoid dividing by it.
            localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local pose is kept, as the new parent changes the world pose.
    MarkDirty();
    if (parent_ && owner_) owner_->FollowParentScene();
}

SceneNode* SceneNode::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int SceneNode::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void SceneNode::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The node is already out of the list, so the index counts the others: moving A to 1 in [A, B,
    // C] gives [B, A, C]. Negative values go first, too large ones last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void SceneNode::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

SceneNode* SceneNode::root() {
    SceneNode* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

bool SceneNode::IsChildOf(const SceneNode* other) const {
    // The walk stops before comparing with null, so a null argument gives false.
    for (const SceneNode* n = this; n; n = n->parent_)
        if (n == other) return true;
    return false;
}

}  // namespace tl

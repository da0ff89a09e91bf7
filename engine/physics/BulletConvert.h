#pragma once
// Conversions between the engine's math types and Bullet's. Private to the physics layer.
#include <btBulletDynamicsCommon.h>
#include "engine/core/Math.h"

namespace tl::bt {

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(float(v.x()), float(v.y()), float(v.z())); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBt(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }
inline btTransform ToBt(const Vec3& p, const Quat& q) {
    btQuaternion r = ToBt(q);
    if (r.length2() < btScalar(1e-12)) r = btQuaternion::getIdentity();
    r.normalize();
    return btTransform(r, ToBt(p));
}

}  // namespace tl::bt

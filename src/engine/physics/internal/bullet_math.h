/*
 * Converts vectors and poses between glm and Bullet, both ways and without scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/internal/hull.h"

namespace orvanta::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // The order differs: glm's constructor takes w first, Bullet's takes it last. Mixing them up
    // still compiles.
    return {FromBullet(transform.getOrigin()), Quat{q.w(), q.x(), q.y(), q.z()}};
}

}  // namespace orvanta::physics

#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

enum class Space { Local, World };

/// Where a scene object stands, relative to its parent. Every object has exactly one.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return origin + offset; }
    void SetLocalPosition(Vec3 value) { SetOffset(value - origin); }
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    /// The length of each local axis in the world.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    void Rotate(Vec3 degrees, Space space = Space::Local);

    const Mat4& LocalToWorld() const {
        if (stale) Recompute();
        return world;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing answers 0.
    Vec3 InverseTransformPoint(Vec3 point) const;

    /// Changes whenever the object has moved in the world, so that what was derived from its place can be kept.
    std::uint32_t Revision() const {
        if (stale) Recompute();
        return revision;
    }

    /// The local position is `Origin() + Offset()`. The origin is zero except on interface objects, whose anchors
    /// set it; their offset is then the anchored position.
    Vec3 Origin() const { return origin; }
    void SetOrigin(Vec3 value);
    Vec3 Offset() const { return offset; }
    void SetOffset(Vec3 value);

private:
    friend class SceneObject;

    void MarkStale();
    void Recompute() const;

    mutable bool stale = true;
    mutable std::uint32_t revision = 0;
    mutable Mat4 world{1};
    Vec3 origin;
    Vec3 offset;
    Quat rotation;
    Vec3 scale{1};
};

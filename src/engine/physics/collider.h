// Colliders: the shapes objects collide and touch with. A collider follows its object's world pose
// (position, rotation, lossy scale) and belongs to the world's PhysicsWorld while it is enabled on
// an active object. The physics world caches shapes, so settings change through setters.
#pragma once

#include <cstdint>

#include "engine/physics/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
public:
    // A trigger reports contacts instead of blocking.
    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    // The shape in world space at the object's current pose.
    virtual geom::Shape WorldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // Setters of derived shapes go through here so the physics world re-reads the shape.
    template <class T>
    void SetShapeValue(T& field, T value) {
        field = value;
        ShapeChanged();
    }

private:
    void ShapeChanged();

    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;  // set while registered
    std::uint32_t proxy_ = 0;
    std::uint64_t serial_ = 0;
    bool trigger_ = false;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vector3 center, Vector3 size) : center_(center), size_(size) {}

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { SetShapeValue(center_, center); }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { SetShapeValue(size_, size); }
    geom::Shape WorldShape() const override;

private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(Vector3 center, float radius) : center_(center), radius_(radius) {}

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { SetShapeValue(center_, center); }
    float radius() const { return radius_; }
    void SetRadius(float radius) { SetShapeValue(radius_, radius); }
    geom::Shape WorldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

// Upright along the object's y axis; `height` includes both rounded ends.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(Vector3 center, float radius, float height)
        : center_(center), radius_(radius), height_(height) {}

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { SetShapeValue(center_, center); }
    float radius() const { return radius_; }
    void SetRadius(float radius) { SetShapeValue(radius_, radius); }
    float height() const { return height_; }
    geom::Shape WorldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
};

}  // namespace engine

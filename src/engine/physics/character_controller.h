// A character's capsule (always upright) that moves only when told to: Move(delta) slides along
// solid colliders, steps onto ledges lower than stepOffset and refuses ground steeper than
// slopeLimit. No gravity: the caller adds its own fall to delta. It is a collider too, so triggers
// see it and ray casts hit it.
#pragma once

#include "engine/physics/character_motion.h"
#include "engine/physics/collider.h"

namespace engine {

class CharacterController final : public Collider {
public:
    CharacterController() = default;
    CharacterController(float radius, float height, Vector3 center = {})
        : radius_(radius), height_(height), center_(center) {}

    float radius() const { return radius_; }
    void SetRadius(float radius) { SetShapeValue(radius_, radius); }
    float height() const { return height_; }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { SetShapeValue(center_, center); }

    // Read at each Move.
    float skinWidth = 0.08f;
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees
    float minMoveDistance = 0.001f;

    // Moves the object by `delta` as far as the colliders allow. A move shorter than
    // minMoveDistance is dropped and leaves the flags of the last move as they were.
    CollisionFlags Move(Vector3 delta);
    // Whether the last move ended touching something below.
    bool isGrounded() const { return Has(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }

    geom::Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    Vector3 center_;
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine

// How a character's capsule moves through solid colliders, in three passes: up (the requested
// rise plus the step offset), across (sliding along what it meets), and down (the requested drop
// plus whatever of the step offset was used). Lifting by the step offset before moving across is
// what carries it over ledges lower than that offset.
#pragma once

#include <cstdint>

#include "engine/physics/separation.h"
#include "engine/physics/sweep.h"

namespace engine {

enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(std::uint8_t(a) | std::uint8_t(b));
}
constexpr bool Has(CollisionFlags flags, CollisionFlags f) {
    return (std::uint8_t(flags) & std::uint8_t(f)) != 0;
}

// The solid world as a moving capsule meets it.
class CapsuleCaster {
public:
    virtual ~CapsuleCaster() = default;
    virtual geom::SweepHit Sweep(const geom::Capsule& capsule, Vector3 motion, float skin) = 0;
    virtual bool Deepest(const geom::Capsule& capsule, geom::Separation& deepest) = 0;
};

struct MoveSettings {
    float skin = 0.08f;       // the gap kept to what the capsule touches
    float stepOffset = 0.3f;  // ledges lower than this are stepped onto
    float slopeLimit = 45;    // degrees; steeper ground is a wall
};

struct MoveResult {
    Vector3 displacement;
    CollisionFlags flags = CollisionFlags::None;
};

MoveResult MoveCapsule(CapsuleCaster& world, const geom::Capsule& start, Vector3 delta,
                       const MoveSettings& settings);

}  // namespace engine

// The character's three-pass move. Across, a wall (anything too steep to walk on) only takes away
// the part of the motion that goes into it horizontally, so walls neither lift nor sink the
// character; walkable ground is slid along. A step that ends on ground too steep to stand on, or
// standing on a point (a ledge's edge) higher than the step offset, is taken back and the move is
// redone without stepping: steep slopes cannot be climbed a step offset at a time.
#include "engine/physics/character_motion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kPushIterations = 4;
constexpr float kTiny = 1e-12f;

class Mover {
public:
    Mover(CapsuleCaster& world, const geom::Capsule& start, const MoveSettings& s)
        : world_(world),
          capsule_(start),
          s_(s),
          cosLimit_(std::cos(s.slopeLimit * Mathf::Deg2Rad)) {}

    CollisionFlags Run(Vector3 delta, bool stepping) {
        flags_ = CollisionFlags::None;
        steepGround_ = false;
        landing_ = -std::numeric_limits<float>::infinity();
        const float up = std::max(delta.y, 0.0f), down = std::max(-delta.y, 0.0f);
        const Vector3 across{delta.x, 0, delta.z};
        const float lift = stepping && across.SqrMagnitude() > kTiny ? s_.stepOffset : 0.0f;
        float rise = 0;
        if (up + lift > 0) {
            const geom::SweepHit h = Advance({0, up + lift, 0});
            rise = (up + lift) * h.fraction;
            if (h.hit && up > 0) flags_ = flags_ | CollisionFlags::Above;
        }
        const float lifted = std::max(rise - up, 0.0f);
        Across(across);
        Down(down + lifted);
        return flags_;
    }

    void PushOut() {
        for (int i = 0; i < kPushIterations; ++i) {
            geom::Separation deepest;
            if (!world_.Deepest(capsule_, deepest)) return;
            capsule_ = capsule_.Translated(deepest.normal * (s_.skin - deepest.distance));
        }
    }

    float Feet() const { return std::min(capsule_.a.y, capsule_.b.y) - capsule_.radius - s_.skin; }
    const geom::Capsule& capsule() const { return capsule_; }
    void Reset(const geom::Capsule& c) { capsule_ = c; }
    // Whether the move stood the character on ground too steep, or on a point higher than a step.
    bool BadFooting(float feet) const {
        return steepGround_ || landing_ > feet + s_.stepOffset + 1e-4f;
    }

private:
    geom::SweepHit Advance(Vector3 motion) {
        const geom::SweepHit h = world_.Sweep(capsule_, motion, s_.skin);
        capsule_ = capsule_.Translated(motion * h.fraction);
        return h;
    }

    bool Walkable(Vector3 normal) const { return normal.y >= cosLimit_ - 1e-5f; }

    void Across(Vector3 motion) {
        Vector3 previous;
        for (int i = 0; i < kSlideIterations && motion.SqrMagnitude() > kTiny; ++i) {
            const geom::SweepHit h = Advance(motion);
            if (!h.hit) return;
            const Vector3 rest = motion * (1 - h.fraction);
            Vector3 n = h.normal;
            if (!Walkable(n)) {
                flags_ = flags_ | CollisionFlags::Sides;
                n = Vector3{n.x, 0, n.z}.Normalized();
                if (n.SqrMagnitude() == 0) return;
            }
            motion = rest - n * Vector3::Dot(rest, n);
            // In a corner, sliding off one wall must not run into the last: follow the crease.
            if (i > 0 && Vector3::Dot(motion, previous) < 0) {
                const Vector3 crease = Vector3::Cross(previous, n).Normalized();
                motion = crease * Vector3::Dot(rest, crease);
            }
            previous = n;
        }
    }

    void Down(float distance) {
        Vector3 motion{0, -distance, 0};
        for (int i = 0; i < kSlideIterations && motion.SqrMagnitude() > kTiny; ++i) {
            const geom::SweepHit h = Advance(motion);
            if (!h.hit) return;
            flags_ = flags_ | CollisionFlags::Below;
            if (Walkable(h.normal)) {
                landing_ = h.point.y;
                return;
            }
            steepGround_ = true;
            const Vector3 rest = motion * (1 - h.fraction);
            motion = rest - h.normal * Vector3::Dot(rest, h.normal);
        }
    }

    CapsuleCaster& world_;
    geom::Capsule capsule_;
    MoveSettings s_;
    float cosLimit_;
    CollisionFlags flags_ = CollisionFlags::None;
    bool steepGround_ = false;
    float landing_ = 0;  // height of the walkable point the last move stood on
};

}  // namespace

MoveResult MoveCapsule(CapsuleCaster& world, const geom::Capsule& start, Vector3 delta,
                       const MoveSettings& settings) {
    Mover mover(world, start, settings);
    mover.PushOut();
    const geom::Capsule free = mover.capsule();
    const float feet = mover.Feet();
    CollisionFlags flags = mover.Run(delta, true);
    if (mover.BadFooting(feet) && mover.Feet() > feet + 1e-4f) {
        mover.Reset(free);
        flags = mover.Run(delta, false);
    }
    return {mover.capsule().a - start.a, flags};
}

}  // namespace engine

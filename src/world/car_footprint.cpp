// A parked car's box on the ground and the world's list of them. The box follows its object's
// position and turn (a tile rising carries its car), in world units.
#include "world/car_footprint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace {

// How far past the box's edge a shoved-out point lands, so that it is not on the edge itself.
constexpr float kSkin = 1e-3f;

engine::Vector3 Flat(engine::Vector3 v) {
    return engine::Vector3{v.x, 0, v.z}.Normalized();
}

float SignOf(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

}  // namespace

void CarFootprint::OnEnable() {
    world().Service<CarFootprints>().Add(*this);
}

void CarFootprint::OnDisable() {
    world().Service<CarFootprints>().Remove(*this);
}

const CarFootprint::Frame& CarFootprint::Placed() const {
    const engine::Transform& at = transform();
    if (frameKnown_ && frameVersion_ == at.Version()) return frame_;
    frame_ = {at.Position(), Flat(at.Right()), Flat(at.Forward())};
    frameVersion_ = at.Version();
    frameKnown_ = true;
    return frame_;
}

engine::Vector2 CarFootprint::Local(engine::Vector3 point) const {
    const Frame& placed = Placed();
    const engine::Vector3 offset = point - placed.middle;
    return {engine::Vector3::Dot(offset, placed.across),
            engine::Vector3::Dot(offset, placed.along)};
}

bool CarFootprint::Holds(engine::Vector3 point, float margin) const {
    const engine::Vector2 at = Local(point);
    return std::abs(at.x) < halfSize.x + margin && std::abs(at.y) < halfSize.y + margin;
}

engine::Vector3 CarFootprint::AlongSide(engine::Vector3 from, engine::Vector3 heading,
                                        float margin) const {
    const engine::Vector2 at = Local(from);
    // The side the point lies furthest beyond is the one it faces.
    const bool facesLongSide =
        std::abs(at.x) - (halfSize.x + margin) >= std::abs(at.y) - (halfSize.y + margin);
    const engine::Vector3 side = facesLongSide ? Placed().along : Placed().across;
    const float ahead = engine::Vector3::Dot(heading, side);
    const float nearerEnd = facesLongSide ? at.y : at.x;
    return side * SignOf(ahead != 0 ? ahead : nearerEnd);
}

engine::Vector3 CarFootprint::NearestOutside(engine::Vector3 point, float margin) const {
    const engine::Vector2 at = Local(point);
    const float inAcross = halfSize.x + margin - std::abs(at.x);
    const float inAlong = halfSize.y + margin - std::abs(at.y);
    if (inAcross <= inAlong) return point + Placed().across * (SignOf(at.x) * (inAcross + kSkin));
    return point + Placed().along * (SignOf(at.y) * (inAlong + kSkin));
}

const CarFootprint* CarFootprints::Holding(engine::Vector3 point, float margin) const {
    const auto found = std::find_if(All().begin(), All().end(), [&](const CarFootprint* car) {
        return car->Holds(point, margin);
    });
    return found == All().end() ? nullptr : *found;
}

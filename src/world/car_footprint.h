// Where a parked car stands, so that people walk around it: the car's box on the ground, about
// its object and along its axes, listed in the world while the object is active. The car hides
// its footprint while it is driven away and shows it again once parked.
#pragma once

#include <cstdint>
#include <vector>

#include "core/world_list.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

class CarFootprint : public engine::Component {
public:
    // Half the car's width (across its local x) and half its length (along its local z).
    engine::Vector2 halfSize;

    void OnEnable() override;
    void OnDisable() override;

    // Whether `point` lies inside the box grown by `margin` on every side; height is ignored.
    bool Holds(engine::Vector3 point, float margin) const;
    // Flat and unit: along the side of the grown box that `from`, outside it, faces, the way
    // nearer to `heading` (a head-on heading goes towards the nearer end).
    engine::Vector3 AlongSide(engine::Vector3 from, engine::Vector3 heading, float margin) const;
    // The nearest point just outside the grown box, for a point inside it.
    engine::Vector3 NearestOutside(engine::Vector3 point, float margin) const;

private:
    // The box's middle and flat axes, worked out again only once the car has moved: people ask
    // every frame, cars seldom move.
    struct Frame {
        engine::Vector3 middle, across, along;
    };
    const Frame& Placed() const;
    // The point's offsets across and along the car, in world units.
    engine::Vector2 Local(engine::Vector3 point) const;

    mutable Frame frame_;
    mutable std::uint32_t frameVersion_ = 0;
    mutable bool frameKnown_ = false;
};

// The world's parked cars.
class CarFootprints : public WorldList<CarFootprint> {
public:
    using WorldList::WorldList;
    // The first car whose box grown by `margin` holds the point, or nullptr.
    const CarFootprint* Holding(engine::Vector3 point, float margin) const;
};

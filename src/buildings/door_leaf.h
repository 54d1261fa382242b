// A door leaf, trunk lid or roll-up door that follows its building's animator bool "Open": it
// swings (or rolls) open and lets the player through, and closes and blocks again. A closed
// door is the only thing that keeps the player out, so its collider goes with the bool.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

class DoorLeaf : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    // The leaf's local position and rotation once open; closed is where it was built.
    engine::Vector3 openOffset;
    engine::Vector3 openEuler;
    float seconds = 0.4f;

    void Awake() override;
    void LateUpdate() override;

private:
    void Follow(bool open);

    engine::Vector3 closedPosition;
    engine::Vector3 closedEuler;
    bool shownOpen = false;
};

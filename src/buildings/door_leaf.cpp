// The leaf moves only when the bool changes, so a closed door costs a bool read a frame.
#include "buildings/door_leaf.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void DoorLeaf::Awake() {
    closedPosition = transform().LocalPosition();
    closedEuler = transform().LocalEulerAngles();
}

void DoorLeaf::LateUpdate() {
    const bool open = animator && animator->GetBool("Open");
    if (open != shownOpen) Follow(open);
}

void DoorLeaf::Follow(bool open) {
    shownOpen = open;
    engine::Tweens::Kill(gameObject());
    engine::Tweens::LocalMove(transform(), open ? closedPosition + openOffset : closedPosition,
                              seconds);
    engine::Tweens::LocalRotate(transform(), open ? openEuler : closedEuler, seconds);
    if (auto* solid = GetComponent<engine::BoxCollider>()) solid->SetEnabled(!open);
}

// A guide marker: when shown it flies from the player to its target, bobs there (following a
// target that walks on), and hides once the player reaches it (by touch after the first second,
// or by distance at the periodic checks).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

class GuideMarker : public engine::Component {
public:
    engine::Ref<engine::GameObject> doMovePos;
    engine::TweenHandle tween_01;
    engine::TweenHandle tween_02;
    engine::Ref<engine::GameObject> player;
    // Touching the marker in its first second does not count as reaching it.
    bool justShown = false;

    void OnEnable() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine CloseThis();

private:
    void Bob();
    void Hide();

    bool bobbing_ = false;
};

// The main camera's follow: it keeps a fixed offset behind and above the player and catches up
// by at most `followStep` units a frame. Showcases switch it off to fly the camera themselves,
// and hold the game meanwhile with their own hold.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class FollowCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> followTarget;
    float followStep = 0.5f;
    float distance = 2;
    float height = 1.5f;
    engine::Vector3 slerpRotate;
    float rotateX = 0;
    float rotateY = 0;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    // Where the camera wants to be this frame.
    engine::Vector3 Spot() const;

    // Taken when the camera is made: a showcase may switch the camera off and fly it away before
    // its first frame, and an offset taken after that flight would follow from the wrong place.
    void TakeOffset();

    engine::Vector3 offSet;
    bool offsetTaken = false;
};

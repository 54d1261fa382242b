// The main camera's follow: it keeps a fixed offset behind and above the player and catches up
// by at most `followStep` units a frame. Showcases switch it off to fly the camera themselves,
// and hold the game meanwhile with their own hold. A blow or a fall shakes it for a moment, if
// the player has screen shake on.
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
    void OnDisable() override;

    // Shakes the view by up to `strength` units, fading over a quarter of a second, and rumbles
    // a gamepad as long; nothing when the player has switched screen shake off.
    void Shake(float strength);
    // The same for the main camera's follow, if it has one.
    static void ShakeMain(float strength);

private:
    // Where the camera wants to be this frame.
    engine::Vector3 Spot() const;

    // Taken when the camera is made: a showcase may switch the camera off and fly it away before
    // its first frame, and an offset taken after that flight would follow from the wrong place.
    void TakeOffset();
    // Takes back the shake added last frame, so the follow works from the steady spot.
    void Steady();

    engine::Vector3 offSet;
    engine::Vector3 shakeOffset_;
    float shakeLeft_ = 0;
    float shakeStrength_ = 0;
    float shakeClock_ = 0;
    bool offsetTaken = false;
};

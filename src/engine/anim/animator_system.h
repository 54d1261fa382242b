// The world service that advances every active, enabled Animator once a frame, after tweens
// and before LateUpdate. Animators join in OnEnable and leave in OnDisable.
#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Animator;

class AnimatorSystem : public WorldService {
public:
    explicit AnimatorSystem(World&) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void OnAnimate(float dt) override;

private:
    void Compact();

    std::vector<Animator*> animators_;  // a removed animator leaves a hole until the next frame
    bool holes_ = false;
};

}  // namespace engine

// AnimatorSystem: a list that events may change while it is walked.
#include "engine/anim/animator_system.h"

#include "engine/anim/animator.h"

namespace engine {

void AnimatorSystem::Add(Animator& animator) {
    if (animator.systemIndex_ >= 0) return;
    animator.systemIndex_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    if (animator.systemIndex_ < 0) return;
    animators_[static_cast<std::size_t>(animator.systemIndex_)] = nullptr;
    animator.systemIndex_ = -1;
    holes_ = true;
}

void AnimatorSystem::OnAnimate(float dt) {
    Compact();
    // Animators enabled by an event of this frame start with the next one.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators_[i]) animator->Animate(dt);
    }
}

void AnimatorSystem::Compact() {
    if (!holes_) return;
    std::erase(animators_, nullptr);
    for (std::size_t i = 0; i < animators_.size(); ++i)
        animators_[i]->systemIndex_ = static_cast<int>(i);
    holes_ = false;
}

}  // namespace engine

// Opacity and interaction switches for a whole UI subtree: alphas multiply down the hierarchy,
// and a group that is not interactable or does not block raycasts says so for everything below.
#pragma once

#include "engine/scene/component.h"

namespace engine {

// What the groups on an object and above it allow, combined.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // This state followed by the groups on `object` itself.
    GroupState Then(const GameObject& object) const;
};

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // The combined state of every enabled group on the object and its ancestors.
    static GroupState StateOf(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine

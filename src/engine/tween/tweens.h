// The tween shortcuts game code uses, and the world service that advances tweens each frame
// after Update and the routines, before the animators and LateUpdate.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine {

// Fast takes the shortest way (a full turn does nothing); FastBeyond360 turns the whole angle.
enum class RotateMode { Fast, FastBeyond360 };

class TweenSystem : public WorldService {
public:
    explicit TweenSystem(World&) {}
    Tween& Add(std::unique_ptr<Tween> tween);
    void OnTweens(float dt) override;
    // Noted for the next frame, which sends the object's tweens the long way (where they find it
    // gone) before any runs, so that a frame never asks each tween whether its target lives.
    void OnObjectDestroyed(GameObject& object) override;
    int Kill(const GameObject& target, bool complete);
    // The tweens neither finished nor killed.
    std::size_t ActiveCount() const;

private:
    friend class Tween;
    void StopDestroyedTargets();
    void DropKilled();

    // Each tween's clock, owning the tween: a frame walks them front to back, without counting
    // references, and reaches a tween object only the long way or for a value it applies itself.
    std::vector<TweenClock> clocks_;
    // Destroyed since the last frame, while tweens existed; objects are destroyed only between
    // frames' tweens, never during them.
    std::vector<const GameObject*> destroyed_;
};

namespace Tweens {

Tween& Move(Transform& t, Vector3 to, float duration);
Tween& MoveY(Transform& t, float y, float duration);
Tween& LocalMove(Transform& t, Vector3 to, float duration);
Tween& LocalMoveY(Transform& t, float y, float duration);
// Adds `delta` to the local position over time; several such tweens on one object add up.
Tween& MoveBy(Transform& t, Vector3 delta, float duration);
Tween& Scale(Transform& t, Vector3 to, float duration);
Tween& Scale(Transform& t, float to, float duration);
Tween& ScaleX(Transform& t, float to, float duration);
Tween& Rotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
Tween& LocalRotate(Transform& t, Vector3 eulerTo, float duration,
                   RotateMode mode = RotateMode::Fast);
Tween& RotateQuaternion(Transform& t, Quaternion to, float duration);
// Turns by `eulerBy` about the object's own axes, whole angles included.
Tween& RotateBy(Transform& t, Vector3 eulerBy, float duration);
// A number from `from` to `to` fed to `set`, tied to `target`'s life (an opacity fade).
Tween& Value(GameObject& target, float from, float to, float duration,
             std::function<void(float)> set);
// Like Value, starting from get() at the first update.
Tween& Float(GameObject& target, std::function<float()> get, std::function<void(float)> set,
             float to, float duration);
// Kills every tween of the object; returns how many.
int Kill(const GameObject& target, bool complete = false);

}  // namespace Tweens
}  // namespace engine

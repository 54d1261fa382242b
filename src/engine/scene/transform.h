// Position, rotation and scale of an object, local to its parent, with ordered children.
// World values are cached and recomputed only after something above them moved.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;

// Told when a watched transform's world pose changes, so a cache of many transforms (the physics
// world's shapes) can bring up to date only what moved.
class TransformWatcher {
public:
    virtual void TransformMoved(std::uint32_t token) = 0;

protected:
    ~TransformWatcher() = default;
};

enum class Space { World, Self };

// On a 16-byte boundary, with the local position at a multiple of 16 inside, so that setting it
// (tweens and the physics do, thousands a frame) never stores across two cache lines.
class alignas(16) Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 Position() const;
    // Inline, as tweens and the physics set positions of many transforms every frame.
    void SetPosition(Vector3 p) {
        if (parent_) {
            SetLocalPosition(parent_->InverseTransformPoint(p));
        } else {
            SetLocalPosition(p);
        }
    }
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    // The world scale as a vector (shear from rotated, unevenly scaled parents is ignored).
    Vector3 LossyScale() const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        MarkDirty();
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    // Points +z at the target; heading-only turns pass a target at the object's own height.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());
    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDeg, Space space = Space::Self);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const { return parent_; }
    // Reparents under `parent` (nullptr: a root of the object's scene), appended as last child.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // Walks "a/b/c" over direct children at each step, inactive ones too; nullptr if absent.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Changes whenever the world pose of this transform changes (caches compare it).
    std::uint32_t Version() const { return version_; }
    // At most one watcher, called with `token` on every world-pose change; nullptr stops it.
    void SetWatcher(TransformWatcher* watcher, std::uint32_t token = 0) {
        watcher_ = watcher;
        watchToken_ = token;
    }

private:
    friend class World;
    friend class GameObject;
    // Inline for what most moving transforms are: unwatched, without children.
    void MarkDirty() {
        dirty_ = true;
        ++version_;
        if (watcher_ || !children_.empty()) TellMoved();
    }
    void TellMoved();
    void UpdateWorld() const;
    std::vector<Transform*>& SiblingList() const;

    // What setting a local value reads and writes comes first, close together.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    TransformWatcher* watcher_ = nullptr;
    std::uint32_t version_ = 0;
    std::uint32_t watchToken_ = 0;
    Vector3 localPosition_{};  // at 48 where pointers take 8 bytes
    mutable bool dirty_ = true;
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};

    GameObject& owner_;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_{1, 1, 1};
};

}  // namespace engine

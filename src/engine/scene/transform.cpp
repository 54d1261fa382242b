/*
 * Keeps a tree of local poses and works out world poses on demand. Setters write local values and
 * end in MarkDirty, which bumps the version and, through TellMoved, reaches the descendants; world
 * getters call UpdateWorld, which climbs to the nearest clean ancestor and recomputes on the way
 * back down. World-space setters convert into the parent's space first, then use the local
 * setters. Reparenting and reordering edit the sibling list, which belongs to the parent or, for a
 * root, to the scene.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

// The early return relies on MarkDirty reaching every descendant: a clean transform must have
// clean ancestors, or it would hand out a stale pose.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    if (parent_) {
        parent_->UpdateWorld();
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // With an unrotated parent at x = 10 and scale 2, a local x of 1 becomes 10 + 2 * 1 = 12.
        worldPosition_ =
            parent_->worldPosition_ +
            parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
    } else {
        worldScale_ = localScale_;
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    dirty_ = false;
}

// Goes on into children that are dirty already, since their versions must change and their
// watchers be told on each move.
void Transform::TellMoved() {
    if (watcher_) watcher_->TransformMoved(watchToken_);
    for (Transform* child : children_)
        child->MarkDirty();
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return worldPosition_;
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    return worldScale_;
}

// World rotation is parent * local, so the parent's inverse goes on the left to get the local
// part.
void Transform::SetRotation(Quaternion q) {
    q = q.Normalized();
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - Position();
    // Within 1e-6 units of the target there is no usable direction, so the rotation stays as it
    // is.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Translate(Vector3 delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
    Quaternion r = Quaternion::Euler(eulerDeg);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * Rotation());
    }
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, local);
}

// Undoes TransformPoint in reverse order: position, rotation, scale. An axis scaled to 0 gives 0
// instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    UpdateWorld();
    Vector3 p = worldRotation_.Inverse() * (world - worldPosition_);
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(p.x, worldScale_.x), div(p.y, worldScale_.y), div(p.z, worldScale_.z)};
}

std::vector<Transform*>& Transform::SiblingList() const {
    return parent_ ? parent_->children_ : owner_.scene().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A cycle would keep Root and IsChildOf climbing forever.
    if (parent == this || (parent && parent->IsChildOf(*this))) return;
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    // SiblingList depends on parent_, so the old list must be fetched before parent_ changes, as
    // must the world pose above.
    auto& oldList = SiblingList();
    oldList.erase(std::find(oldList.begin(), oldList.end(), this));
    parent_ = parent;
    if (parent) owner_.scene_ = parent->owner_.scene_;
    SiblingList().push_back(this);
    if (worldPositionStays) {
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
        localRotation_ = parent ? (parent->Rotation().Inverse() * rot).Normalized() : rot;
        localPosition_ = parent ? parent->InverseTransformPoint(pos) : pos;
    }
    MarkDirty();
    owner_.world().OnActiveChanged(owner_);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "a//b" finds the same as "a/b", and an empty path gives this
        // transform.
        if (name.empty()) continue;
        auto it = std::find_if(t->children_.begin(), t->children_.end(),
                               [name](Transform* c) { return c->owner_.Name() == name; });
        if (it == t->children_.end()) return nullptr;
        t = *it;
    }
    return const_cast<Transform*>(t);
}

int Transform::SiblingIndex() const {
    auto& list = SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal: with three siblings the list now holds two, so an index of 5
    // becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

}  // namespace engine

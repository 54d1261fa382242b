// Lifecycle transitions: creation steps, enabling and disabling, activation changes across a
// hierarchy, Start queueing and destruction at the end of the frame.
#include <algorithm>

#include "engine/log/check.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Runs one lifecycle callback and turns whatever it throws into a log line such as "Door.Awake:
// reason". The caller carries on with the next component, and flags it set before the call stay
// set.
template <class F>
void Call(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(c.TypeName() + "." + what + ": " + e.what());
    } catch (...) {
        Log::Error(c.TypeName() + "." + what + ": unknown error");
    }
}

// Lists parents before their children: a root with children A and B, where A has a child A1, gives
// root, A, A1, B. The pointers are raw, so callers that run callbacks afterwards must hold weak
// references or prevent destruction.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().Children())
        CollectSubtree(child->gameObject(), out);
}

}  // namespace

// The index k stands for fixed, update and late in that order. Entries begin not ready, so the
// component gets no frame calls until RefreshReady finds it started, enabled and active.
void World::RegisterComponent(Component& c, bool fixed, bool update, bool late) {
    const bool wanted[3] = {fixed, update, late};
    for (int k = 0; k < 3; ++k) {
        if (!wanted[k]) continue;
        c.listIndex_[k] = static_cast<int>(lists_[k].size());
        lists_[k].push_back({&c, false});
    }
}

// The lists keep a copy of this condition, so code that changes one of its three parts must call
// this again. A negative index means the component is not in that list.
void World::RefreshReady(Component& c) {
    const bool ready = c.started_ && c.enabled_ && c.owner_->activeInHierarchy_;
    for (int k = 0; k < 3; ++k) {
        if (c.listIndex_[k] >= 0)
            lists_[k][static_cast<std::size_t>(c.listIndex_[k])].ready = ready;
    }
}

void World::RefreshReady(GameObject& object) {
    for (const auto& c : object.components_)
        RefreshReady(*c);
}

// Blanks the entries instead of erasing them: erasing would shift the later ones and make the
// listIndex_ of other components wrong.
void World::ForgetFrameEntries(Component& c) {
    for (int k = 0; k < 3; ++k) {
        if (c.listIndex_[k] >= 0) lists_[k][static_cast<std::size_t>(c.listIndex_[k])] = {};
    }
    listsDirty_ = true;
}

// On an inactive object or during construction nothing runs yet; WakeObject does these steps
// later.
void World::OnComponentAdded(Component& c) {
    if (Constructing() || !c.owner_->activeInHierarchy_) return;
    if (!c.awoken_) {
        // Set before the call, so that a change Awake makes to its own component cannot run Awake
        // a second time.
        c.awoken_ = true;
        Call(c, "Awake", [&] { c.Awake(); });
    }
    // Awake may have deactivated the object, or disabled, enabled or destroyed the component, so
    // each condition is read again here.
    if (c.owner_->activeInHierarchy_ && c.enabled_ && !c.enableCalled_ && c.Alive()) {
        EnableComponent(c);
    }
}

void World::EnableComponent(Component& c) {
    // Set before OnEnable, so that a component which disables itself in there still gets its
    // matching OnDisable.
    c.enableCalled_ = true;
    Call(c, "OnEnable", [&] { c.OnEnable(); });
    QueueStart(c);
}

void World::DisableComponent(Component& c) {
    // Pairs the callbacks: without an OnEnable before it there is no OnDisable, and a second call
    // does nothing.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

void World::FlushStarts() {
    // Start may queue more components, which this same loop then reaches. That can also reallocate
    // the vector, hence the index and the size read on each round.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        // Cleared before the test below: a component skipped because it is inactive now can be
        // queued again by its next OnEnable.
        c->startQueued_ = false;
        if (c->started_ || !c->IsActiveAndEnabled()) continue;
        // Marked as started and ready before the call, so a Start that throws is not repeated and
        // the component still gets its frame calls.
        c->started_ = true;
        RefreshReady(*c);
        Call(*c, "Start", [&] { c->Start(); });
    }
    pendingStarts_.clear();
}

void World::OnEnabledChanged(Component& c) {
    // Comes before the early return, so the frame lists are right even when no callback is due.
    RefreshReady(c);
    if (Constructing() || !c.owner_->activeInHierarchy_) return;
    if (!c.enabled_) {
        DisableComponent(c);
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        Call(c, "Awake", [&] { c.Awake(); });
    }
    if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy_) EnableComponent(c);
}

// Changes the flags of the whole subtree before a single callback runs, so callbacks see a
// consistent hierarchy. An object whose flag already fits ends the descent: below a child with
// activeSelf_ false, activating the parent changes nothing.
void World::SetHierarchyFlags(GameObject& object, bool active, std::vector<GameObject*>& flipped) {
    if (object.activeInHierarchy_ == active) return;
    object.activeInHierarchy_ = active;
    RefreshReady(object);
    flipped.push_back(&object);
    for (Transform* child : object.transform().Children()) {
        GameObject& c = child->gameObject();
        SetHierarchyFlags(c, active && c.activeSelf_, flipped);
    }
}

void World::OnActiveChanged(GameObject& object) {
    Transform* parent = object.transform().Parent();
    // An object switched on under an inactive parent stays inactive in the hierarchy, so nothing
    // flips and no callback runs.
    bool active = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    std::vector<GameObject*> flipped;
    SetHierarchyFlags(object, active, flipped);
    if (Constructing()) return;
    // Each callback may change the hierarchy again; every object is re-checked before its turn.
    std::vector<Ref<GameObject>> refs(flipped.begin(), flipped.end());
    for (const Ref<GameObject>& ref : refs) {
        GameObject* o = ref.get();
        if (!o) continue;
        if (active) {
            WakeObject(*o);
        } else {
            SleepObject(*o);
        }
    }
}

// Calls `f` on each component of `object` in order until it returns false. The callbacks it makes
// may add components (a new one runs its own creation steps and is visited too) but must not
// remove any, which would make the walk skip a neighbour: RemoveComponentNow checks.
template <class F>
void World::ForEachComponent(GameObject& object, F&& f) {
    // A counter and not a flag, because walks of one object can nest, as when a callback
    // deactivates the object that is being woken.
    ++object.componentWalks_;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!f(*object.components_[i])) break;
    }
    --object.componentWalks_;
}

void World::WakeObject(GameObject& object) {
    ForEachComponent(object, [&](Component& c) {
        if (!object.activeInHierarchy_) return false;  // a callback deactivated it again
        if (!c.awoken_) {
            c.awoken_ = true;
            Call(c, "Awake", [&] { c.Awake(); });
        }
        // Components that already had their OnEnable are passed over, so waking an object twice,
        // or visiting one just added by a callback, does no harm.
        if (object.activeInHierarchy_ && c.enabled_ && !c.enableCalled_) EnableComponent(c);
        return true;
    });
}

void World::SleepObject(GameObject& object) {
    if (object.activeInHierarchy_) return;  // a callback activated it again
    ForEachComponent(object, [&](Component& c) {
        // Deactivating the object stops the coroutines of disabled components too, whereas
        // disabling a component through OnEnabledChanged leaves its coroutines running.
        c.StopAllCoroutines();
        DisableComponent(c);
        return true;
    });
}

void World::RunCreationSteps(GameObject& root) {
    if (Constructing()) return;  // the outer construction runs them for the whole hierarchy
    std::vector<GameObject*> all;
    CollectSubtree(root, all);
    // Weak references, taken before the first callback, because a callback may destroy objects
    // further down the list.
    std::vector<Ref<GameObject>> refs(all.begin(), all.end());
    for (const Ref<GameObject>& ref : refs) {
        if (GameObject* o = ref.get(); o && o->activeInHierarchy_) WakeObject(*o);
    }
}

void World::RemoveComponentNow(Component& c) {
    GameObject& owner = *c.owner_;
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it == owner.components_.end()) return;
    ISLEHEIST_CHECK(owner.componentWalks_ == 0,
                    "RemoveComponent(" + c.TypeName() + ") on \"" + owner.Name() +
                        "\" while the engine calls the lifecycle of its components");
    c.StopAllCoroutines();
    DisableComponent(c);
    CancelInvokes(c, {});
    // A component that never awoke, for instance on an object that was never active, gets no
    // OnDestroy.
    if (c.awoken_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
    ForgetFrameEntries(c);
    c.Kill();
    // The callbacks above may have changed the list; find the component again.
    it = std::find_if(owner.components_.begin(), owner.components_.end(),
                      [&](const auto& p) { return p.get() == &c; });
    // Ownership moves to the dead list instead of ending here, so the reference `c` and those held
    // by callers up the stack stay valid.
    deadComponents_.push_back(std::move(*it));
    owner.components_.erase(it);
}

void World::ProcessDestroys() {
    // Objects queued by an OnDestroy during this loop are destroyed in the same pass. Entries
    // whose object is already gone read null and are skipped.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        if (GameObject* o = pendingDestroys_[i].get()) DestroyNow(*o);
    }
    pendingDestroys_.clear();
}

// Works in phases over the whole subtree: disable, then OnDestroy, then unlink and kill. An
// OnDestroy can therefore still reach its parent or children, since none of them is killed before
// the last phase.
void World::DestroyNow(GameObject& object) {
    std::vector<GameObject*> all;
    CollectSubtree(object, all);
    for (GameObject* o : all) {
        ForEachComponent(*o, [&](Component& c) {
            c.StopAllCoroutines();
            DisableComponent(c);
            return true;
        });
    }
    for (GameObject* o : all) {
        ForEachComponent(*o, [&](Component& c) {
            CancelInvokes(c, {});
            if (c.awoken_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
            return true;
        });
        // Services hear of each object after its own OnDestroy calls but before it is killed, so
        // they can still look at it.
        for (std::size_t s = 0; s < services_.size(); ++s)
            services_[s]->OnObjectDestroyed(*o);
    }
    // An object added below, or moved out of, the dying hierarchy by those callbacks would be
    // left with a destroyed parent or destroyed in its new place.
    std::vector<GameObject*> still;
    CollectSubtree(object, still);
    ISLEHEIST_CHECK(still == all, "the objects below \"" + object.Name() +
                                      "\" changed while it was being destroyed");
    // Only the top object is unlinked from its siblings; those below go together with their
    // parents.
    auto& siblings = object.transform_.SiblingList();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform_));
    object.transform_.parent_ = nullptr;
    for (GameObject* o : all) {
        for (auto& c : o->components_) {
            ForgetFrameEntries(*c);
            c->Kill();
        }
        o->Kill();
        // Read afresh for each object, because an earlier removal in this loop may have moved it.
        // The last object fills the gap: removing index 1 of 5 moves the object at 4 to 1. If the
        // object is itself the last, there is nothing to move.
        std::size_t index = o->worldIndex_;
        deadObjects_.push_back(std::move(objects_[index]));
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->worldIndex_ = index;
        }
        objects_.pop_back();
    }
}

void World::DestroyAllScenes() {
    // OnDestroy may create objects; a few passes catch them.
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        for (const auto& scene : scenes_) {
            // Takes the last root again each time, so roots added to this scene by an OnDestroy
            // are caught here. Further passes are for roots put in a scene that was already
            // emptied.
            while (!scene->roots_.empty()) {
                any = true;
                DestroyNow(scene->roots_.back()->gameObject());
            }
        }
        if (!any) break;
    }
    scenes_.clear();
}

}  // namespace engine

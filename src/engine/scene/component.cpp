/*
 * Passes a component's requests on to its owner and world, keeping here just the enabled flag and
 * the ids of routines it started. Those ids confine StopCoroutine and StopAllCoroutines to this
 * component's own routines. The owner is set after construction, so a constructor must not call
 * the methods that go through it.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <typeinfo>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->world().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

RoutineId Component::StartCoroutine(Routine routine) {
    // Deactivation is what ends routines; one started on an inactive object would never end.
    if (!owner_->ActiveInHierarchy()) {
        Log::Warning(TypeName() + ": a routine cannot start while " + owner_->Name() +
                     " is inactive");
        return {};
    }
    RoutineScheduler& scheduler = world().routines();
    // Ended routines leave their ids behind; dropping them on each start keeps the list from
    // growing without end.
    std::erase_if(routines_, [&](RoutineId id) { return !scheduler.Running(id); });
    RoutineId id = scheduler.Start(std::move(routine));
    if (scheduler.Running(id)) routines_.push_back(id);
    return id;
}

void Component::StopCoroutine(RoutineId id) {
    // An id this component did not start, or one already dropped, is ignored.
    if (std::find_if(routines_.begin(), routines_.end(), [&](RoutineId r) {
            return r.slot == id.slot && r.generation == id.generation;
        }) == routines_.end()) {
        return;
    }
    world().routines().Stop(id);
}

void Component::StopAllCoroutines() {
    std::vector<RoutineId> ids;
    // Emptied before the stops, so the loop walks a private copy even if a stop leads back to this
    // component.
    ids.swap(routines_);
    for (RoutineId id : ids)
        world().routines().Stop(id);
}

void Component::Invoke(std::string_view method, float seconds) {
    world().ScheduleInvoke(*this, method, seconds);
}

void Component::CancelInvoke() {
    world().CancelInvokes(*this, {});
}

void Component::CancelInvoke(std::string_view method) {
    world().CancelInvokes(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
    return world().HasInvoke(*this, method);
}

std::string Component::TypeName() const {
    return Demangle(typeid(*this).name());
}

}  // namespace engine

// A world's list of the components of one kind that are enabled now, in the order they were
// enabled: each adds itself on enabling and takes itself out on disabling, so that a system asks
// the list instead of searching the scene every frame.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"

template <class T>
class WorldList : public engine::WorldService {
public:
    explicit WorldList(engine::World&) {}
    void Add(T& item) { all_.push_back(&item); }
    void Remove(const T& item) { std::erase(all_, &item); }
    const std::vector<T*>& All() const { return all_; }

private:
    std::vector<T*> all_;
};

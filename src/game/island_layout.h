// What the game's state asks of the island layout it saves with the progress: rebuild the tiles
// from the saved record, and bring the record up to date before a save. The world's map root
// provides it; the state knows it only through this face.
#pragma once

#include <string>

#include "engine/scene/component.h"

class IslandLayout : public engine::Component {
public:
    // Makes the recorded tiles; says what was wrong with the record, "" when nothing was.
    virtual std::string StartLoadMap() = 0;
    // Rewrites the record from the tiles now present.
    virtual void ApplyTileChange() = 0;
    // Runs a rewrite asked for earlier in this frame, if one was.
    virtual void ApplyRequestedChange() = 0;
};

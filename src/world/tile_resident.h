// Whatever a tile takes from the pool to live on it (the people): the tile it belongs to, so it
// can leave the tile's list when it goes. The people's own component derives from this.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class IslandTile;

class TileResident : public engine::Component {
public:
    engine::Ref<IslandTile> landCtrl;

    // Whether it still stands (a person knocked down does not, until it goes back to the pool).
    virtual bool Standing() const { return true; }
};

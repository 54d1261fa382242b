// A person walking on an island tile. For now it only knows the tile it belongs to; people get
// their walking, fleeing and falling later.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "world/is_land_ctrl.h"

class NPCMove : public engine::Component {
public:
    engine::Ref<IsLandCtrl> landCtrl;
};

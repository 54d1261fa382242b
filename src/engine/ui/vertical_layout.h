// Stacks the children of an element from its top down, each at its own height plus `spacing`,
// centred across. Hidden children and those about to be destroyed take no place, so a row that
// goes leaves no gap, even in the frame it goes. Placed again after every frame's updates.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class VerticalLayout : public Component {
public:
    float spacing = 0;
    float paddingTop = 0;

    void LateUpdate() override;
    // Places the children now.
    void Arrange();
};

}  // namespace engine

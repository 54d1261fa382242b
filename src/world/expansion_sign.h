// The component on each expansion sign: which side of its tile the sign stands on. The tile's
// controller finds its signs by child name, so nothing reads the side at run time; it documents
// the sign in the scene data.
#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

class ExpansionSign : public engine::Component {
public:
    ExpansionSign() = default;
    explicit ExpansionSign(SignTypeSpace::SignType type) : signType(type) {}

    SignTypeSpace::SignType signType = SignTypeSpace::SignType::Left;
};

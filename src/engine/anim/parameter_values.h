// The current values of a controller's parameters. Each value keeps its declared type and a
// value of another type converts: a float written to an int rounds, a number written to a bool
// or trigger sets it when it is not 0, a bool reads as 0 or 1.
#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/warn_once.h"

namespace engine {

// Rounds to the nearest int (halves away from 0), clamped to the int range; NaN reads as 0.
int RoundToInt(double value);

class ParameterValues {
public:
    explicit ParameterValues(const std::vector<AnimatorParameter>& definitions);

    // The index of a parameter, or -1 (with a warning, once per name) when there is none.
    int Find(std::string_view name) const;
    void Set(int index, double value);
    double Get(int index) const;
    bool IsTrigger(int index) const;
    void Reset();

private:
    const std::vector<AnimatorParameter>& definitions_;
    std::vector<double> values_;
    mutable WarnOnce warn_;
};

}  // namespace engine

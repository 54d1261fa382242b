// Parameter storage with conversion to the declared type.
#include "engine/anim/parameter_values.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace engine {
namespace {

double Convert(AnimatorParameterType type, double value) {
    switch (type) {
        case AnimatorParameterType::Float:
            return static_cast<float>(value);
        case AnimatorParameterType::Int:
            return RoundToInt(value);
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return value != 0 ? 1 : 0;
    }
    return 0;
}

}  // namespace

int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    // The clamp comes before the cast because casting a double outside the int range is undefined;
    // 1e12 ends up as INT_MAX.
    return static_cast<int>(std::round(std::clamp(value, double{INT_MIN}, double{INT_MAX})));
}

// Holds a reference to the definitions, not a copy, so that vector must outlive this object and
// keep its order: values_[i] belongs to definitions_[i].
ParameterValues::ParameterValues(const std::vector<AnimatorParameter>& definitions)
    : definitions_(definitions), values_(definitions.size()) {
    Reset();
}

int ParameterValues::Find(std::string_view name) const {
    for (std::size_t i = 0; i < definitions_.size(); ++i) {
        if (definitions_[i].name == name) return static_cast<int>(i);
    }
    warn_("Animator: no parameter '" + std::string(name) + "'");
    return -1;
}

// An index outside the range is ignored, so the -1 that Find returns can be passed straight in.
void ParameterValues::Set(int index, double value) {
    if (index < 0 || index >= static_cast<int>(values_.size())) return;
    auto i = static_cast<std::size_t>(index);
    values_[i] = Convert(definitions_[i].type, value);
}

double ParameterValues::Get(int index) const {
    if (index < 0 || index >= static_cast<int>(values_.size())) return 0;
    return values_[static_cast<std::size_t>(index)];
}

bool ParameterValues::IsTrigger(int index) const {
    if (index < 0 || index >= static_cast<int>(values_.size())) return false;
    return definitions_[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger;
}

void ParameterValues::Reset() {
    for (std::size_t i = 0; i < definitions_.size(); ++i)
        values_[i] = Convert(definitions_[i].type, definitions_[i].defaultValue);
}

}  // namespace engine

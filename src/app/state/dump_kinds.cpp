#include "app/state/dump_kinds.h"

#include <array>
#include <string_view>
#include <utility>

namespace app {
namespace {

// Class name in code -> kind text in the dump (listed in docs/GLOSSARY.md).
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kRecordedKinds = {{
    {"Vehicle", "ZaiJu"},
    {"Garage", "CarKu"},
    {"FurnitureStore", "JiaJuDian"},
    {"Nightclub", "YeZongHui"},
    {"NightclubProp", "YeZongHuiProp"},
    {"BatProp", "Equirement"},
    {"PistolProp", "HuntProp"},
}};

}  // namespace

std::string DumpKind(std::string typeName) {
    for (const auto& [code, recorded] : kRecordedKinds) {
        if (typeName == code) return std::string(recorded);
    }
    return typeName;
}

}  // namespace app

// The tool table.
#include "core/tools.h"

namespace {

// Rows must follow the order of the Tool enumerators, because InfoOf uses the enumerator's value
// as the index. The record places are separate from that order: Crowbar is row 0 but holds place
// 2. Gate levels are read by tile band, so {5, 8, 10} asks level 5 on tiles 6-11, 8 on 12-15 and
// 10 from 16 on.
constexpr std::array<ToolInfo, kToolCount> kTools{{
    {Tool::Crowbar,
     "crowbar",
     "crowbarLV",
     "crowbar",
     &PlayerBag::crowbar,
     &PlayerBag::crowbarLV,
     &PublicResSprite::crowbar,
     2,
     "Crowbar level ",
     {5, 8, 10},
     "Crowbar",
     "撬棍",
     400,
     ToolEffect::FartherTargets},
    {Tool::BoxingGlove,
     "boxingGlove",
     "boxingGloveLV",
     "boxingGlove",
     &PlayerBag::boxingGlove,
     &PlayerBag::boxingGloveLV,
     &PublicResSprite::boxingGlove,
     1,
     "Glove level ",
     {5, 7, 10},
     "Glove",
     "开锁器",
     500,
     ToolEffect::FartherTargets},
    {Tool::Cudgel,
     "cudgel",
     "cudgelLV",
     "cudgel",
     &PlayerBag::cudgel,
     &PlayerBag::cudgelLV,
     &PublicResSprite::cudgel,
     0,
     nullptr,
     {0, 0, 0},
     "Bat",
     "魄力",
     600,
     ToolEffect::CoinsPerHit},
    {Tool::CarKey,
     "carKey",
     "carKeyLV",
     "carKey",
     &PlayerBag::carKey,
     &PlayerBag::carKeyLV,
     &PublicResSprite::carKey,
     3,
     "Car key level ",
     {5, 8, 10},
     "Car key",
     "开车锁能力",
     600,
     ToolEffect::FartherTargets},
    {Tool::Pistol,
     "hun",
     "hunLV",
     "hut",
     &PlayerBag::pistol,
     &PlayerBag::pistolLV,
     &PublicResSprite::pistol,
     4,
     nullptr,
     {0, 0, 0},
     "Pistol",
     "枪",
     600,
     ToolEffect::LockSeconds},
}};

}  // namespace

std::span<const ToolInfo> Tools() {
    return kTools;
}

const ToolInfo& InfoOf(Tool tool) {
    // A value outside the enumerators makes at() throw std::out_of_range rather than read past the
    // table.
    return kTools.at(static_cast<std::size_t>(tool));
}

// Picking, restoring and collecting the mission rows, and routing progress reports to them.
#include "missions/mission_system.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/game_random.h"
#include "core/game_services.h"
#include "core/game_store.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "missions/mission_offer.h"
#include "panels/button_effects.h"

namespace {

GameConfig& Vars(const engine::World& world) {
    return GameConfigOf(world);
}

const MissionItem* Configured(const engine::World& world, std::int32_t id) {
    for (const MissionItem& item : Vars(world).missionConfig.missionItem) {
        if (item.missionID == id) return &item;
    }
    return nullptr;
}

// The mission number of coin gains.
constexpr std::int32_t kCoinMission = 0;

}  // namespace

MissionSystem* MissionSystem::Registered(const engine::World& world) {
    return FindGameService<MissionSystem>(world);
}

bool MissionSystem::AnyCollectable(const engine::World& world) {
    const MissionSystem* panel = Registered(world);
    if (!panel) return false;
    return std::any_of(panel->missionRows.begin(), panel->missionRows.end(),
                       [](const auto& row) { return row && row->Collectable(); });
}

void MissionSystem::Start() {
    PutGameService(world(), *this);
    if (GameEvents* events = GameService<GameEvents>(world())) {
        progressReports_ = events->missionProgress.Connect(this, &MissionSystem::MissionProgress);
        // Every coin gain counts for the coin mission, whatever shows it.
        coinGains_ = events->coinsGained.Connect(
            [this](int amount) { MissionProgress(kCoinMission, amount); });
    }
    RestoreOrPick();
    if (closeBtn) closeBtn->onClick.AddListener(CallBack<>(this, &MissionSystem::Close));
    gameObject().SetActive(false);
    started = true;
}

// Opened from the HUD after the panel's first frame: the game waits while it is open. Before
// that the panel shows only to set its rows up, and holds nothing.
void MissionSystem::OnEnable() {
    if (!started) return;
    ModalPanel::OnEnable();
    // Nothing spends diamonds, so a balance still at the start's has never earned any.
    ShowDiamondNote(ReadStateOf(world()).Diamonds() <= Progress::kStartingDiamonds);
}

void MissionSystem::ShowDiamondNote(bool show) const {
    if (diamondNote) diamondNote->SetActive(show);
}

void MissionSystem::Close() {
    if (closeBtn) {
        PlayPressEffect(closeBtn->transform(), TweenEffectTypeButton::BIG);
    }
    AudioManager::Button(world(), AudioSpace::SoundType::BTN01);
    gameObject().SetActive(false);
}

void MissionSystem::MissionProgress(std::int32_t index, std::int32_t finishCount) {
    for (const auto& row : missionRows) {
        if (row && row->missionID == index) {
            row->AddFinishstart(finishCount);
            return;
        }
    }
}

void MissionSystem::RestoreOrPick() {
    std::optional<std::vector<SavedMission>> saved;
    if (StoreOf(world()).HasKey(kSaveKey)) {
        saved = ParseMissionRecord(StoreOf(world()).GetString(kSaveKey));
        if (!saved) engine::Log::Warning("saved missions do not parse; new missions are picked");
    }
    for (const SavedMission& row : saved.value_or(std::vector<SavedMission>{})) {
        if (missionRows.size() == kRows) break;
        const MissionItem* item = Configured(world(), row.missionID);
        // A row the player can no longer do (a tool raised past it), or one saved twice, makes
        // room for a new pick.
        if (item &&
            MissionOfferable(Vars(world()), ReadStateOf(world()).Current(), row.missionID) &&
            !Shown(row.missionID))
            AddRow(*item, row.progress);
    }
    while (missionRows.size() < kRows && OfferMissions()) {
    }
    SaveMissions();
}

bool MissionSystem::Shown(std::int32_t missionID) const {
    return std::any_of(missionRows.begin(), missionRows.end(),
                       [missionID](const auto& row) { return row && row->missionID == missionID; });
}

bool MissionSystem::OfferMissions() {
    std::vector<MissionItem> offer =
        OfferableMissions(Vars(world()), ReadStateOf(world()).Current());
    // The panel never shows one mission twice.
    std::erase_if(offer, [this](const MissionItem& item) { return Shown(item.missionID); });
    if (offer.empty()) {
        engine::Log::Warning("no mission can be offered: the mission list is too short");
        return false;
    }
    const int pick = RandomOf(world()).Range(0, static_cast<int>(offer.size()));
    AddRow(offer[static_cast<std::size_t>(pick)], 0);
    SaveMissions();
    return true;
}

void MissionSystem::AddRow(const MissionItem& item, std::int32_t progress) {
    engine::Transform* area = missionArea ? &missionArea->transform() : &transform();
    engine::GameObject* object = world().Instantiate(missionItem, area);
    auto* row = object->GetComponent<MissionConfigItem>();
    if (!row) {
        engine::Log::Error("mission row template " + missionItem + " has no MissionConfigItem");
        world().Destroy(object);
        return;
    }
    missionRows.push_back(row);
    row->SetConFig(Vars(world()).isChinese ? item.missionInfoChinese : item.missionInfo,
                   item.diamonds, item.missionID, this);
    row->Restore(progress);
}

void MissionSystem::RowCollected(MissionConfigItem& row) {
    std::erase_if(missionRows, [&row](const engine::Ref<MissionConfigItem>& shown) {
        return !shown || shown.get() == &row;
    });
    world().Destroy(&row.gameObject());
    OfferMissions();
    ShowDiamondNote(false);  // the row's diamonds are earned now: the note has been read
}

void MissionSystem::SaveMissions() const {
    std::vector<SavedMission> rows;
    for (const auto& row : missionRows) {
        if (row) rows.push_back({row->missionID, row->progress});
    }
    StoreOf(world()).SetString(kSaveKey, FormatMissionRecord(rows));
}

// Picking, restoring and collecting the mission rows, and routing progress reports to them.
#include "missions/messio_system.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/manger_vars.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/random/random.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "missions/mession_offer.h"
#include "ui/ui_manager.h"

namespace {

MangerVars& Vars() {
    return MangerVars::GetMangerVars();
}

// Returns a pointer into the configured list itself, to the first entry with this number, or
// nullptr when the list has none.
const MessionItem* Configured(std::int32_t id) {
    for (const MessionItem& item : Vars().messionConfig.messionItem) {
        if (item.messionID == id) return &item;
    }
    return nullptr;
}

}  // namespace

void MessioSystem::Report(std::int32_t index, std::int32_t finshCount) {
    if (MessioSystem* panel = MessioSystemIns()) panel->ItemMessionFinish(index, finshCount);
}

// The rows are made before the panel hides itself. `started` is set last, so an OnDisable that
// comes from hiding the panel here does not clear a pause flag that something else may have set.
void MessioSystem::Start() {
    messioSystemIns = this;
    RestoreOrPick();
    if (closeBtn) closeBtn->onClick.AddListener(CallBack<>(this, &MessioSystem::Close));
    gameObject().SetActive(false);
    started = true;
}

// Opened from the HUD after the panel's first frame: the game waits while it is open.
void MessioSystem::OnEnable() {
    ModalPanel::OnEnable();
    if (started) GameManager::SetPause(true);
}

void MessioSystem::OnDisable() {
    ModalPanel::OnDisable();
    if (started) GameManager::SetPause(false);
}

// The pause flag is not touched here: OnDisable clears it when the panel goes inactive.
void MessioSystem::Close() {
    if (closeBtn) {
        UIManager::Instance()->ButtonDownPulsing(closeBtn->transform(), TweenEffectTypeButton::BIG);
    }
    AudioManager::Instance()->PlayBtnAudio(AudioSpace::SoundType::BTN01);
    gameObject().SetActive(false);
}

void MessioSystem::ItemMessionFinish(std::int32_t index, std::int32_t finshCount) {
    for (const auto& row : messionItemNow) {
        if (row && row->messionID == index) {
            row->AddFinishstart(finshCount);
            return;
        }
    }
}

// Saved rows come first, in their saved order, and new picks fill what is left. With
// "0_120/7_1/2_1/" saved and the boxing glove since raised to level 3, missions 0 and 2 come back
// and one new mission is picked. A record that does not parse counts as no record.
void MessioSystem::RestoreOrPick() {
    std::optional<std::vector<SavedMession>> saved;
    if (engine::Prefs::HasKey(kSaveKey)) {
        saved = ParseMessionRecord(engine::Prefs::GetString(kSaveKey));
        if (!saved) engine::Log::Warning("saved missions do not parse; new missions are picked");
    }
    for (const SavedMession& row : saved.value_or(std::vector<SavedMession>{})) {
        if (messionItemNow.size() == kRows) break;
        const MessionItem* item = Configured(row.messionID);
        // A row the player can no longer do (a tool raised past it) makes room for a new pick.
        if (item && MessionOfferable(Vars(), row.messionID)) AddRow(*item, row.finishstart);
    }
    while (messionItemNow.size() < kRows && GetMession()) {
    }
    // AddRow does not save, so this also records a restore that needed no new pick, with progress
    // as the rows now hold it.
    SaveMessions();
}

// Missions already on show are not left out of the draw, so two rows can have the same number.
// Reports then reach the earlier row until it is collected.
bool MessioSystem::GetMession() {
    std::vector<MessionItem> offer = OfferableMessions(Vars());
    if (offer.empty()) {
        engine::Log::Warning("no mission can be offered: the mission list is too short");
        return false;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(offer.size()));
    AddRow(offer[static_cast<std::size_t>(pick)], 0);
    SaveMessions();
    return true;
}

void MessioSystem::AddRow(const MessionItem& item, std::int32_t finishstart) {
    // Without a messionArea the rows are placed directly under the panel.
    engine::Transform* area = messionArea ? &messionArea->transform() : &transform();
    engine::GameObject* object = world().Instantiate(messionItem, area);
    auto* row = object->GetComponent<MessionConfigItem>();
    if (!row) {
        engine::Log::Error("mission row template " + messionItem + " has no MessionConfigItem");
        world().Destroy(object);
        return;
    }
    messionItemNow.push_back(row);
    // SetConFig must run before Restore, which needs the mission number to choose how progress is
    // put back and the goal to limit it: a saved 600 for mission 0 becomes 500.
    row->SetConFig(Vars().isChinese ? item.missionInfoChinese : item.missionInfo, item.diamonds,
                   item.messionID, this);
    row->Restore(finishstart);
}

// The row leaves the list before GetMession runs, so the save made with the new pick no longer
// holds it. The same pass drops references to rows that are already gone.
void MessioSystem::RowCollected(MessionConfigItem& row) {
    std::erase_if(messionItemNow, [&row](const engine::Ref<MessionConfigItem>& shown) {
        return !shown || shown.get() == &row;
    });
    world().Destroy(&row.gameObject());
    GetMession();
}

void MessioSystem::SaveMessions() const {
    std::vector<SavedMession> rows;
    for (const auto& row : messionItemNow) {
        if (row) rows.push_back({row->messionID, row->finishstart});
    }
    engine::Prefs::SetString(kSaveKey, FormatMessionRecord(rows));
}

// The save archive: the progress record under "archiveSign" (game/progress_record.h) and the
// island layout under "mapInfo". A damaged record never costs the player what can still be
// read: every field that parses is applied, the layout is still rebuilt, and the damaged text
// is kept beside it under "<key>.damaged" (".damaged.2" and ".damaged.3" when earlier, different
// damaged texts are kept there already).
#include <string_view>

#include "core/game_store.h"
#include "engine/log/log.h"
#include "engine/math/float_text.h"
#include "game/game_manager.h"
#include "game/progress_record.h"

namespace {

constexpr std::string_view kArchiveKey = "archiveSign";
constexpr std::string_view kMapKey = "mapInfo";

void KeepDamaged(GameStore& store, std::string_view key, const std::string& text,
                 const std::string& problem) {
    const std::string aside = store.KeepDamaged(key, text);
    engine::Log::Warning("the saved \"" + std::string(key) + "\" is damaged (" +
                         engine::Printable(problem) + "); what could be read is used" +
                         (aside.empty() ? std::string("; three damaged texts are kept already")
                                        : "; the text is kept under \"" + aside + "\""));
}

}  // namespace

void GameManager::GetArchive() {
    if (StoreOf(world()).HasKey(kArchiveKey)) {
        const std::string text = StoreOf(world()).GetString(kArchiveKey);
        Progress progress = state_.Current();
        const std::string problem = ReadProgressRecord(text, progress);
        state_.Restore(progress);
        if (!problem.empty()) KeepDamaged(StoreOf(world()), kArchiveKey, text, problem);
    }
    if (StoreOf(world()).HasKey(kMapKey)) {
        vars->gameMapEditor.mapInfo = StoreOf(world()).GetString(kMapKey);
        if (!vars->gameMapEditor.mapInfo.empty() && mapInit) {
            const std::string problem = mapInit->StartLoadMap();
            if (!problem.empty())
                KeepDamaged(StoreOf(world()), kMapKey, vars->gameMapEditor.mapInfo, problem);
        }
    }
}

void GameManager::SetArchive() {
    if (mapInit) mapInit->ApplyRequestedChange();
    StoreOf(world()).SetString(kArchiveKey, ProgressRecordText(state_.Current()));
    StoreOf(world()).SetString(kMapKey, vars->gameMapEditor.mapInfo);
}

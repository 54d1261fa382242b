/*
 * Decides where a run's starting values and input come from: a loaded tape replaces the caller's
 * choices, and without one they pass through unchanged. Load has to come first, since the other
 * methods test whether a player exists. The store is opened before Attach, which copies its
 * contents into a new recording. Attach then gives the input step a pointer to a member of this
 * session, and Detach takes it back, so the session must outlive the taping.
 */
#include "app/replay/tape_session.h"

#include <unistd.h>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"

namespace app {

TapeSession::~TapeSession() {
    std::error_code ignored;
    // The error-code overload keeps a failed removal from throwing out of the destructor. The path
    // is empty unless OpenStore ran for a replay.
    if (!replayFolder_.empty()) std::filesystem::remove_all(replayFolder_, ignored);
}

bool TapeSession::Load(const Options& options, std::string& error) {
    if (options.replay.empty()) return true;
    player_ = TapePlayer::Load(options.replay, error);
    return player_.has_value();
}

std::uint64_t TapeSession::Seed(std::uint64_t chosen) const {
    return player_ ? player_->Start().seed : chosen;
}

std::string TapeSession::Scene(const std::string& chosen) const {
    return player_ ? player_->Start().scene : chosen;
}

std::string TapeSession::Lang(const std::string& chosen) const {
    return player_ ? player_->Start().lang : chosen;
}

std::string TapeSession::OpenStore(const std::filesystem::path& folder) {
    if (!player_) return engine::Prefs::Open(folder);
    replayFolder_ =
        std::filesystem::temp_directory_path() / ("isleheist-replay-" + std::to_string(::getpid()));
    std::error_code ignored;
    // Process ids are reused, so a folder left by an earlier run could otherwise mix its keys into
    // the taped store.
    std::filesystem::remove_all(replayFolder_, ignored);
    std::string problem = engine::Prefs::Open(replayFolder_);
    for (const auto& [key, value] : player_->Start().store)
        engine::Prefs::SetString(key, value);
    return problem;
}

bool TapeSession::Attach(engine::World& world, const Options& options, const Begin& begin,
                         std::string& error) {
    auto& input = world.Service<engine::InputSystem>();
    // A loaded tape takes precedence: when both options are given, the run is replayed and nothing
    // is recorded.
    if (player_) {
        input.SetTap(&*player_);
        return true;
    }
    if (options.record.empty()) return true;
    TapeStart start{begin.seed, begin.scene, !options.headless, options.lang, {}};
    // A snapshot of the store as it stands now; values changed before this point would be taped as
    // the starting state.
    for (const auto& [key, value] : engine::Prefs::All())
        start.store.emplace(key, value);
    recorder_.emplace();
    if (!recorder_->Open(options.record, start, error)) return false;
    input.SetTap(&*recorder_);
    return true;
}

bool TapeSession::Detach(engine::World& world) {
    // The tap is removed before the file is closed, so no frame can be written to a closed
    // recorder.
    world.Service<engine::InputSystem>().SetTap(nullptr);
    if (!recorder_ || recorder_->Close()) return true;
    engine::Log::Error("--record: the tape could not be written whole");
    return false;
}

}  // namespace app

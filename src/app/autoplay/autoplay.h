// --autoplay: a bot that plays the game with what a player has. It looks at the islands and the
// HUD and moves the virtual stick, frame by frame, before each frame's input step: onto a sign
// it can pay, to a tool lying about, else on the richest errand in sight (a trunk to force, a
// house to rob or break into, furniture to sell, a car to drive to the garage, a nightclub's
// store to collect, the tool board when a target asks for a higher tool level), picking up the
// coins that lie near, or after the nearest person. It presses through the panels that open
// (taking the doubled coins where offered, buying the upgrade it came for at the tool board)
// and asks for doubled coins now and then. It prints a line for every tile bought and, once the
// plan has no sign left to offer, a summary and (unless told to play on) the end of the run.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/autoplay/errand.h"
#include "app/autoplay/eyes.h"
#include "app/autoplay/finger.h"
#include "app/autoplay/goals.h"
#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace app {

class Autoplay {
public:
    // The whole plan: once this many tiles stand and no sign is shown, the bot is done.
    static constexpr std::size_t kPlanTiles = 27;

    // Every so much game time the bot logs how the process keeps.
    static constexpr double kHealthPeriod = 600;
    // How often the bot asks the HUD for doubled coins.
    static constexpr double kDoublePeriod = 120;
    // A quick finger's taps on the click circle.
    static constexpr double kTapPeriod = 0.15;
    // A walk that gets less far than kStuckDistance in kStuckCheck seconds is blocked (by a wall,
    // the sea's edge); the bot then goes back to its tile's centre for kDetourSeconds.
    static constexpr double kStuckCheck = 1;
    static constexpr float kStuckDistance = 0.3f;
    static constexpr double kDetourSeconds = 3;
    // How often the bot looks round for its next errand while it chases people.
    static constexpr double kLookPeriod = 0.5;
    // An errand's step not reached in this many seconds of play is given up, and its target left
    // alone for kAvoidSeconds; the first step, the walk by the roads, may take kRoadSeconds.
    static constexpr double kStepSeconds = 6;
    static constexpr double kRoadSeconds = 60;
    static constexpr double kAvoidSeconds = 30;
    // Coins lying this near are picked up before anything else.
    static constexpr float kCoinReach = 6;

    // `playOn`: after the plan, go on playing instead of ending the run.
    explicit Autoplay(bool playOn) : playOn_(playOn) {}

    // One frame of play, before the world steps.
    void Frame(engine::World& world);

private:
    // What to do once no errand runs: a sign, a tool, the coins near, a new errand or a person.
    void Choose(engine::World& world, engine::Vector3 at, const autoplay::Counters& counters);
    // Presses through an open panel and taps the click circle while it shows (true: the game
    // waits for them), and now and then the HUD's double-coin button.
    bool UsePanels(engine::World& world);
    // At the tool board's panel: the upgrade the bot came for, then the close.
    void UseToolPanel(engine::World& world, engine::GameObject& panel);
    // Where to walk: the centre of the tile while a detour runs, else `goal`.
    engine::Vector3 Unblocked(engine::World& world, engine::Vector3 at, engine::Vector3 goal);
    // Walks the running errand one frame; false once it has ended.
    bool RunErrand(engine::World& world, engine::Vector3 at);
    // Whether the errand's current step is done: reached and stood at for its time.
    bool StepDone(engine::World& world, engine::Vector3 at);
    void EndErrand(engine::World& world, bool failed);
    // The next errand worth more than chasing people, if any.
    std::optional<autoplay::Errand> Look(engine::World& world, engine::Vector3 at,
                                         std::int32_t coins, std::int32_t level);
    // The walk to the tool board, when a target waits for an upgrade the coins pay for.
    std::optional<autoplay::Errand> UpgradeErrand(std::int32_t coins, std::int32_t level);
    bool Avoided(engine::World& world, engine::Vector3 key) const;
    void Report(engine::World& world, std::size_t tiles);
    void Finish(engine::World& world);

    bool playOn_;
    std::optional<std::size_t> tiles_;
    bool planDone_ = false;
    double nextHealth_ = kHealthPeriod;
    double nextDouble_ = kDoublePeriod;
    double nextTap_ = 0;
    double nextLook_ = 0;
    engine::Vector3 checkedAt_;
    double nextCheck_ = kStuckCheck;
    double detourUntil_ = 0;
    autoplay::Finger finger_;
    // The finger lifted this frame: its click lands now.
    bool lifted_ = false;
    // Since when the tool panel shows, and the upgrade the bot came to it for.
    std::optional<double> panelSince_;
    std::optional<autoplay::Upgrade> upgrade_;

    std::optional<autoplay::Errand> errand_;
    std::size_t step_ = 0;
    // Seconds of play spent on the current step, and since it was reached.
    double onStep_ = 0;
    std::optional<double> stood_;
    autoplay::Gates gates_;
    std::vector<engine::Vector3> clubsStarted_;
    struct Avoid {
        engine::Vector3 key;
        double until;
    };
    std::vector<Avoid> avoid_;
};

}  // namespace app

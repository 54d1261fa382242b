#include "app/autoplay/autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "app/autoplay/eyes.h"
#include "app/autoplay/health.h"
#include "app/autoplay/route.h"
#include "app/autoplay/sights.h"
#include "app/quit_signal.h"
#include "app/walk_command.h"
#include "core/game_services.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/holds.h"

namespace app {
namespace {

// Whether the game stands still; the bot may look before the game scene stands, and nothing
// holds a game that does not run.
bool HeldNow(const engine::World& world) {
    const GameManager* manager = FindGameService<GameManager>(world);
    return manager && manager->holds.Any();
}

using autoplay::Errand;
using autoplay::FlatDistance;
using autoplay::Nearest;
using autoplay::Route;
using engine::Vector3;

// The base walking speed, units a second.
constexpr float kWalkSpeed = 5;
// What a person knocked down pays, the fall's coins included, and how long the chase and the
// blows take beyond the walk to them.
constexpr double kPersonCoins = 10 * autoplay::kPickupCoins;
constexpr double kPersonSeconds = 6;
// A nightclub not yet started fills up to this much at first.
constexpr int kClubCapacity = 100;
// An upgrade is bought only while it costs at most this share of the cheapest sign: the far
// tiles' targets it opens pay back less than the tiles the coins would buy (all upgrades the
// targets asked for made the plan ten minutes longer).
constexpr double kUpgradeShare = 0.4;
// The furniture carried is sold at a store this near, on the way: alone, a few pieces never
// pay the walk that a trunk does.
constexpr float kStoreReach = 25;
// The tool board opens its panel from this player level on.
constexpr std::int32_t kToolBoardRank = 3;
// A level tip shown this near the errand's target is that target's.
constexpr float kTipReach = 3;
// Two keys name the same target when they stand this close.
constexpr float kSameKey = 0.05f;

bool SameKey(Vector3 a, Vector3 b) {
    return (a - b).Magnitude() < kSameKey;
}

// The cheapest sign the coins pay for; a sign takes its price as the player stands on it.
std::optional<Vector3> AffordableSign(std::int32_t coins) {
    std::optional<autoplay::SignSeen> best;
    for (const autoplay::SignSeen& sign : autoplay::ShownSigns()) {
        if (sign.price <= coins && (!best || sign.price < best->price)) best = sign;
    }
    if (!best) return std::nullopt;
    return best->at;
}

std::optional<Vector3> NearestWithin(const std::vector<Vector3>& points, Vector3 from,
                                     float reach) {
    const std::optional<Vector3> nearest = Nearest(points, from);
    if (nearest && FlatDistance(*nearest, from) < reach) return nearest;
    return std::nullopt;
}

// The points well inside an owned tile: people who wander to an edge stand where fences and
// the sea's border keep the player from reaching them.
std::vector<Vector3> Reachable(const std::vector<Vector3>& points,
                               const std::vector<Vector3>& tiles) {
    constexpr float kInside = 7;
    std::vector<Vector3> inside;
    for (const Vector3& p : points) {
        const std::optional<Vector3> centre = Nearest(tiles, p);
        if (centre && std::abs(p.x - centre->x) < kInside && std::abs(p.z - centre->z) < kInside)
            inside.push_back(p);
    }
    return inside;
}

// The price of the cheapest sign shown; no sign asks for nothing.
double CheapestSign() {
    double cheapest = std::numeric_limits<double>::max();
    for (const autoplay::SignSeen& sign : autoplay::ShownSigns())
        cheapest = std::min(cheapest, static_cast<double>(sign.price));
    return cheapest;
}

// One frame along the route: the first point not yet reached.
void WalkBy(engine::World& world, const std::vector<Vector3>& route) {
    for (const Vector3& point : route) {
        if (StepPlayerTowards(world, point) != WalkStep::Arrived) return;
    }
}

// Units walked from `at` by the roads onto the errand's first step and then through the rest.
float WalkLength(Vector3 at, const Errand& errand, const std::vector<Vector3>& tiles) {
    float length = 0;
    Vector3 from = at;
    for (const Vector3& p : Route(at, errand.steps.front().at, tiles)) {
        length += FlatDistance(from, p);
        from = p;
    }
    for (const autoplay::Step& step : errand.steps) {
        length += FlatDistance(from, step.at);
        from = step.at;
    }
    return length;
}

double GameMinutes(engine::World& world) {
    return world.clock().time / 60.0;
}

}  // namespace

void Autoplay::Frame(engine::World& world) {
    const std::optional<autoplay::Counters> counters = autoplay::ReadCounters();
    const std::optional<Vector3> at = autoplay::PlayerAt();
    const double now = world.clock().time;
    if (now >= nextHealth_) {
        nextHealth_ += kHealthPeriod;
        autoplay::LogHealth(world);
    }
    lifted_ = finger_.Lift(world);
    if (!counters || !at || UsePanels(world)) return;
    if (!tiles_) tiles_ = counters->tiles;
    if (counters->tiles > *tiles_) Report(world, counters->tiles);
    if (!planDone_ && counters->tiles >= kPlanTiles && autoplay::ShownSigns().empty()) {
        Finish(world);
        if (!playOn_) return;
    }
    if (errand_ && RunErrand(world, *at)) return;
    Choose(world, *at, *counters);
}

void Autoplay::Choose(engine::World& world, Vector3 at, const autoplay::Counters& counters) {
    const double now = world.clock().time;
    std::optional<Vector3> goal = AffordableSign(counters.coins);
    if (!goal) goal = Nearest(autoplay::ToolPickups(), at);
    if (!goal) goal = NearestWithin(autoplay::CoinsLying(), at, kCoinReach);
    if (!goal && now >= nextLook_) {
        nextLook_ = now + kLookPeriod;
        if ((errand_ = Look(world, at, counters.coins, counters.level))) {
            step_ = 0;
            onStep_ = 0;
            stood_.reset();
            RunErrand(world, at);
            return;
        }
    }
    const std::vector<Vector3> people = autoplay::People();
    if (!goal) goal = Nearest(Reachable(people, autoplay::Tiles()), at);
    if (!goal) goal = Nearest(people, at);
    if (goal) WalkBy(world, Route(at, Unblocked(world, at, *goal), autoplay::Tiles()));
}

Vector3 Autoplay::Unblocked(engine::World& world, Vector3 at, Vector3 goal) {
    const double now = world.clock().time;
    const Vector3 centre = Nearest(autoplay::Tiles(), at).value_or(goal);
    if (now < detourUntil_) return centre;
    if (now < nextCheck_) return goal;
    const bool stuck = FlatDistance(at, checkedAt_) < kStuckDistance && FlatDistance(at, goal) > 1;
    checkedAt_ = at;
    nextCheck_ = now + kStuckCheck;
    if (!stuck) return goal;
    detourUntil_ = now + kDetourSeconds;
    nextCheck_ = detourUntil_ + kStuckCheck;
    return centre;
}

bool Autoplay::RunErrand(engine::World& world, Vector3 at) {
    if (!HeldNow(world)) onStep_ += world.clock().deltaTime;
    if (FlatDistance(at, errand_->key) < kTipReach &&
        gates_.Learn(errand_->key, autoplay::LevelTip())) {
        EndErrand(world, false);
        return false;
    }
    if (StepDone(world, at)) {
        ++step_;
        onStep_ = 0;
        stood_.reset();
        if (step_ == errand_->steps.size()) {
            EndErrand(world, false);
            return false;
        }
    }
    if (onStep_ > (step_ == 0 ? kRoadSeconds : kStepSeconds)) {
        EndErrand(world, true);
        return false;
    }
    const Vector3 to = errand_->steps[step_].at;
    if (step_ == 0) {
        WalkBy(world, Route(at, Unblocked(world, at, to), autoplay::Tiles()));
    } else {
        StepPlayerTowards(world, to);
    }
    return true;
}

bool Autoplay::StepDone(engine::World& world, Vector3 at) {
    const autoplay::Step& step = errand_->steps[step_];
    if (FlatDistance(at, step.at) >= WalkCommand::kArrival) return false;
    if (!stood_) stood_ = 0;
    if (!HeldNow(world)) *stood_ += world.clock().deltaTime;
    return *stood_ >= step.stay;
}

void Autoplay::EndErrand(engine::World& world, bool failed) {
    const double now = world.clock().time;
    std::erase_if(avoid_, [now](const Avoid& a) { return a.until <= now; });
    if (failed) avoid_.push_back({errand_->key, now + kAvoidSeconds});
    errand_.reset();
    nextLook_ = now;
}

bool Autoplay::Avoided(engine::World& world, Vector3 key) const {
    for (const Avoid& a : avoid_) {
        if (a.until > world.clock().time && SameKey(a.key, key)) return true;
    }
    return false;
}

std::optional<Errand> Autoplay::UpgradeErrand(std::int32_t coins, std::int32_t level) {
    upgrade_.reset();
    if (level < kToolBoardRank) return std::nullopt;
    const autoplay::ToolLevels levels = autoplay::ReadToolLevels();
    const std::optional<autoplay::Upgrade> wanted = gates_.Wanted(levels);
    if (!wanted) return std::nullopt;
    const std::int64_t cost =
        autoplay::UpgradeCost(wanted->row, levels[wanted->row], wanted->level);
    if (coins < cost || static_cast<double>(cost) > kUpgradeShare * CheapestSign())
        return std::nullopt;
    upgrade_ = wanted;
    return autoplay::ToolBoardErrand(autoplay::Tiles());
}

std::optional<Errand> Autoplay::Look(engine::World& world, Vector3 at, std::int32_t coins,
                                     std::int32_t level) {
    const std::optional<autoplay::Carried> carried = autoplay::ReadCarried();
    if (!carried) return std::nullopt;
    const std::vector<Vector3> tiles = autoplay::Tiles();
    std::vector<Errand> seen = autoplay::SeenErrands(*carried, tiles);
    if (carried->driving) {
        if (seen.empty()) return std::nullopt;
        return seen.front();
    }
    if (std::optional<Errand> upgrade = UpgradeErrand(coins, level)) return upgrade;
    const autoplay::ToolLevels levels = autoplay::ReadToolLevels();
    std::erase_if(seen, [&](const Errand& e) {
        return !gates_.Opens(e.key, levels) || Avoided(world, e.key);
    });
    std::vector<autoplay::Option> options;
    for (Errand& e : seen) {
        const float walk = WalkLength(at, e, tiles);
        if (e.job == autoplay::Job::Sell && walk < kStoreReach) return e;
        const bool unstarted = e.job == autoplay::Job::Club &&
                               std::none_of(clubsStarted_.begin(), clubsStarted_.end(),
                                            [&](Vector3 k) { return SameKey(k, e.key); });
        if (unstarted) e.coins = std::max(e.coins, kClubCapacity);
        options.push_back({static_cast<double>(e.coins), walk, e.seconds});
    }
    if (const std::optional<Vector3> person = Nearest(Reachable(autoplay::People(), tiles), at)) {
        options.push_back({kPersonCoins, FlatDistance(at, *person), kPersonSeconds});
    }
    const std::optional<std::size_t> best = autoplay::Richest(options, kWalkSpeed);
    if (!best || *best >= seen.size()) return std::nullopt;
    if (seen[*best].job == autoplay::Job::Club) clubsStarted_.push_back(seen[*best].key);
    return seen[*best];
}

void Autoplay::Report(engine::World& world, std::size_t tiles) {
    tiles_ = tiles;
    const GameManager* manager = FindGameService<GameManager>(world);
    char line[128];
    std::snprintf(line, sizeof line, "autoplay: tile %zu bought at %.2f min, %d coins, level %d",
                  tiles, GameMinutes(world), manager->State().Coins(), manager->State().Level());
    engine::Log::Info(line);
}

void Autoplay::Finish(engine::World& world) {
    planDone_ = true;
    const CoinLedger& books = FindGameService<GameManager>(world)->State().Ledger();
    // Built piecewise: g++ 12 warns falsely on chains of string additions.
    std::string line = "autoplay: the plan is done after " + std::to_string(GameMinutes(world));
    line.append(" min; earned");
    for (std::size_t i = 0; i < static_cast<std::size_t>(CoinSource::Count); ++i) {
        const auto source = static_cast<CoinSource>(i);
        line.append(" ").append(CoinSourceName(source)).append(" ");
        line.append(std::to_string(books.Earned(source)));
    }
    line.append("; spent ").append(std::to_string(books.Spent()));
    engine::Log::Info(line);
    if (!playOn_) RequestQuit();
}

}  // namespace app

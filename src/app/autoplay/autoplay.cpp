#include "app/autoplay/autoplay.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/autoplay/eyes.h"
#include "app/autoplay/health.h"
#include "app/autoplay/route.h"
#include "app/quit_signal.h"
#include "app/walk_command.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "ui/modal_panel.h"
#include "ui/ui_manager.h"

namespace app {
namespace {

using autoplay::Route;
using engine::Vector3;

float FlatDistance(Vector3 a, Vector3 b) {
    return Vector3{a.x - b.x, 0, a.z - b.z}.Magnitude();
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

std::optional<Vector3> Nearest(const std::vector<Vector3>& points, Vector3 from) {
    std::optional<Vector3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Vector3& p : points) {
        const float d = FlatDistance(p, from);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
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

// One frame along the route: the first point not yet reached.
void WalkBy(engine::World& world, const std::vector<Vector3>& route) {
    for (const Vector3& point : route) {
        if (StepPlayerTowards(world, point) != WalkStep::Arrived) return;
    }
}

double GameMinutes(engine::World& world) {
    return world.clock().time / 60.0;
}

}  // namespace

void Autoplay::Frame(engine::World& world) {
    const std::optional<autoplay::Counters> counters = autoplay::ReadCounters();
    const std::optional<Vector3> at = autoplay::PlayerAt();
    if (world.clock().time >= nextHealth_) {
        nextHealth_ += kHealthPeriod;
        autoplay::LogHealth(world);
    }
    finger_.Lift(world);
    if (!counters || !at || UsePanels(world)) return;
    if (!tiles_) tiles_ = counters->tiles;
    if (counters->tiles > *tiles_) Report(world, counters->tiles);
    if (!planDone_ && counters->tiles >= kPlanTiles && autoplay::ShownSigns().empty()) {
        Finish(world);
        if (!playOn_) return;
    }
    std::optional<Vector3> goal = AffordableSign(counters->coins);
    if (!goal) goal = Nearest(autoplay::ToolPickups(), *at);
    const std::vector<Vector3> people = autoplay::People();
    if (!goal) goal = Nearest(Reachable(people, autoplay::Tiles()), *at);
    if (!goal) goal = Nearest(people, *at);
    if (goal) WalkBy(world, Route(*at, Unblocked(world, *at, *goal), autoplay::Tiles()));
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

bool Autoplay::UsePanels(engine::World& world) {
    if (ModalPanel* top = ModalPanel::Top()) {
        for (const char* name : {"DoubleCoinBtn", "GetCoinBtn", "CloseBtn"}) {
            if (finger_.Press(world, top->gameObject(), name)) break;
        }
        return true;
    }
    engine::Transform* hud = UIManager::Instance()->GetPanel(ScenceType::GAME, PanelType::MAIN);
    if (!hud) return false;
    const double now = world.clock().time;
    if (const engine::Transform* circle = hud->Find("ClickProp");
        circle && circle->gameObject().ActiveInHierarchy()) {
        if (now >= nextTap_ && finger_.Press(world, hud->gameObject(), "ClickProp"))
            nextTap_ = now + kTapPeriod;
        return true;
    }
    if (GameManager::ExistingInstance()->doubleCoin == 1 && now >= nextDouble_ &&
        finger_.Press(world, hud->gameObject(), "DoubleButton")) {
        nextDouble_ = now + kDoublePeriod;
    }
    return false;
}

void Autoplay::Report(engine::World& world, std::size_t tiles) {
    tiles_ = tiles;
    const GameManager* manager = GameManager::ExistingInstance();
    char line[128];
    std::snprintf(line, sizeof line, "autoplay: tile %zu bought at %.2f min, %d coins, level %d",
                  tiles, GameMinutes(world), manager->GetCoin(),
                  manager->vars->playerAttributes.lv);
    engine::Log::Info(line);
}

void Autoplay::Finish(engine::World& world) {
    planDone_ = true;
    const CoinLedger& books = GameManager::ExistingInstance()->Ledger();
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

// Poses as keyed tracks. The robber's parts hang from "Root" (the hips): "Root/LegL",
// "Root/LegR", "Root/ArmL", "Root/ArmR" (the bat is in the right hand), with the head and mask
// in "Skin_Robber". A person's parts hang from "Figure", which falls as a whole.
#include "content/player/player_poses.h"

#include <string>
#include <utility>
#include <vector>

namespace content::player_poses {
namespace {

using engine::AnimationTrack;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using engine::ConditionMode;
using engine::TrackProperty;
using engine::Vector3;
using Keys = std::vector<engine::TransformKey>;
using Tracks = std::vector<AnimationTrack>;

// Must equal the height at which the robber's "Root" is placed in its hierarchy. Position tracks
// give the whole local position, not an offset, so a different value would make the body jump when
// a clip takes over.
constexpr float kRobberHips = 0.8f;

AnimationTrack Turn(std::string path, Keys keys) {
    return {.path = std::move(path), .property = TrackProperty::Rotation, .keys = std::move(keys)};
}
AnimationTrack Place(std::string path, Keys keys) {
    return {.path = std::move(path), .property = TrackProperty::Position, .keys = std::move(keys)};
}
// A swing about x between two angles, and back, over one run.
AnimationTrack Swing(std::string path, float from, float to) {
    // Key times are fractions of the clip, not seconds. The first and last keys are equal, so a
    // looping clip has no jump. A negative angle brings a hanging limb forward.
    return Turn(std::move(path), {{0, {from, 0, 0}}, {0.5f, {to, 0, 0}}, {1, {from, 0, 0}}});
}
// Up and down twice a run: one bob per step.
AnimationTrack Bob(std::string path, Vector3 rest, float lift) {
    // The high points fall at 0.25 and 0.75, when limbs driven by Swing pass the middle of their
    // arc, and the low points at 0 and 0.5, when the legs are furthest apart.
    const Vector3 up = rest + Vector3{0, lift, 0};
    return Place(std::move(path), {{0, rest}, {0.25f, up}, {0.5f, rest}, {0.75f, up}, {1, rest}});
}
AnimationTrack Hold(std::string path, TrackProperty property, Vector3 value) {
    // A single key keeps the value constant for the whole clip.
    return {.path = std::move(path), .property = property, .keys = {{0, value}}};
}

// Makes a transition with one condition. The threshold matters for number comparisons such as
// Equals; the True and False callers leave it at 0 and must still pass it to reach the fade.
AnimatorTransition When(std::string to, std::string parameter, ConditionMode mode,
                        float threshold = 0, float fade = 0.1f) {
    return {.to = std::move(to),
            .conditions = {{std::move(parameter), mode, threshold}},
            .duration = fade};
}

Tracks RobberIdle() {
    // The skin is not a child of "Root", so it needs the same 0.015 lift, or the head would part
    // from the body.
    const Vector3 hips{0, kRobberHips, 0};
    return {Place("Root", {{0, hips}, {0.5f, hips + Vector3{0, 0.015f, 0}}, {1, hips}}),
            Place("Skin_Robber", {{0, {}}, {0.5f, {0, 0.015f, 0}}, {1, {}}}),
            Turn("Root/ArmL", {{0, {0, 0, -4}}, {0.5f, {0, 0, -8}}, {1, {0, 0, -4}}}),
            Turn("Root/ArmR", {{0, {0, 0, 4}}, {0.5f, {0, 0, 8}}, {1, {0, 0, 4}}})};
}

Tracks RobberRun() {
    // The legs swing in opposite phase, and each arm goes against the leg on its own side.
    return {Swing("Root/LegL", -40, 40),
            Swing("Root/LegR", 40, -40),
            Swing("Root/ArmL", 35, -35),
            Swing("Root/ArmR", -35, 35),
            Bob("Root", {0, kRobberHips, 0}, 0.06f),
            Bob("Skin_Robber", {}, 0.06f)};
}

// Bent over the lock, both hands working the tool.
Tracks RobberPry() {
    // The legs hang from "Root", so turning them back by 20 cancels its lean and keeps them
    // upright. The skin does not, so its offset imitates the lean: a head 0.8 above the hips moves
    // forward by about 0.8 * sin 20 = 0.27 and sinks a little, on top of the 0.08 drop of the
    // hips.
    return {Hold("Root", TrackProperty::Rotation, {20, 0, 0}),
            Hold("Root", TrackProperty::Position, {0, kRobberHips - 0.08f, 0}),
            Hold("Skin_Robber", TrackProperty::Position, {0, -0.14f, 0.28f}),
            Hold("Root/LegL", TrackProperty::Rotation, {-20, 0, 0}),
            Hold("Root/LegR", TrackProperty::Rotation, {-20, 0, 0}),
            Swing("Root/ArmL", -70, -95),
            Swing("Root/ArmR", -95, -70)};
}

// Raised over the shoulder, brought down in front, back to the side.
Tracks RobberSwing() {
    // The low point of the stroke is at 0.55 of the clip, which is 0.55 * 0.4 = 0.22 seconds, the
    // value of kSwingHit. Moving this key or changing either constant means adjusting the others,
    // or the hit no longer matches the picture. There are no leg or position tracks here, so
    // running carries on underneath.
    return {Turn("Root/ArmR", {{0, {}}, {0.3f, {-165, 0, 10}}, {0.55f, {-45, 0, -10}}, {1, {}}}),
            Turn("Root", {{0, {}}, {0.3f, {0, -18, 0}}, {0.55f, {0, 22, 0}}, {1, {}}})};
}

Tracks PersonWalk() {
    return {Swing("Figure/LegL", -28, 28), Swing("Figure/LegR", 28, -28),
            Swing("Figure/ArmL", 22, -22), Swing("Figure/ArmR", -22, 22), Bob("Figure", {}, 0.04f)};
}

// Knocked back a step with the hands up.
Tracks PersonFlinch() {
    // Both arms share these keys: up by a quarter of the clip, held to 0.6, then down.
    const Keys handsUp = {{0, {}}, {0.25f, {-140, 0, 0}}, {0.6f, {-140, 0, 0}}, {1, {}}};
    return {Turn("Figure", {{0, {}}, {0.25f, {-18, 0, 0}}, {1, {}}}), Turn("Figure/ArmL", handsUp),
            Turn("Figure/ArmR", handsUp)};
}

// Over backwards onto the ground, arms flung out.
Tracks PersonFall() {
    // The figure turns about its origin at the feet, goes 5 degrees too far and settles at -90.
    // The rise to 0.22 keeps the torso, which has a radius of 0.28, from sinking deep into the
    // ground once it lies flat.
    return {Turn("Figure", {{0, {}}, {0.7f, {-95, 0, 0}}, {1, {-90, 0, 0}}}),
            Place("Figure", {{0, {}}, {0.7f, {0, 0.1f, 0}}, {1, {0, 0.22f, 0}}}),
            Turn("Figure/ArmL", {{0, {}}, {1, {0, 0, -70}}}),
            Turn("Figure/ArmR", {{0, {}}, {1, {0, 0, 70}}}),
            Turn("Figure/LegL", {{0, {}}, {1, {0, 0, -12}}}),
            Turn("Figure/LegR", {{0, {}}, {1, {0, 0, 12}}})};
}

engine::AnimatorLayer RobberBase() {
    // The conditions of one transition must all hold, so "2 or 3" takes two transitions, one for
    // each value.
    auto pryOn = [](int value) {
        return When("Pry", "AnimateEvent", ConditionMode::Equals, static_cast<float>(value), 0.15f);
    };
    // Leaving needs both tests in one transition: at 3 the first holds but the second fails, so
    // the robber goes on prying; at 0 both hold and he stops.
    AnimatorTransition pryOff{.to = "Idle",
                              .conditions = {{"AnimateEvent", ConditionMode::NotEquals, 2},
                                             {"AnimateEvent", ConditionMode::NotEquals, 3}},
                              .duration = 0.15f};
    // "Idle" here is the bool parameter, not the state of that name. This transition comes first
    // in both "Idle" and "Pry", so starting to move takes precedence over the tool. "Run" has no
    // way straight to "Pry"; it passes through "Idle".
    const AnimatorTransition walk = When("Run", "Idle", ConditionMode::False);
    return {
        .states = {{.name = "Idle",
                    .clip = {.name = "idle", .length = 1.2f, .loop = true, .tracks = RobberIdle()},
                    .transitions = {walk, pryOn(2), pryOn(3)}},
                   {.name = "Run",
                    .clip = {.name = "run", .length = 0.6f, .loop = true, .tracks = RobberRun()},
                    .transitions = {When("Idle", "Idle", ConditionMode::True)}},
                   {.name = "Pry",
                    .clip = {.name = "pry", .length = 0.5f, .loop = true, .tracks = RobberPry()},
                    .transitions = {walk, pryOff}}}};
}

engine::AnimatorLayer RobberUpperBody() {
    // "Empty" has no tracks and leaves the pose to the base layer until the trigger fires.
    // "Attack" does not loop and goes back by exit time, without any condition, so a swing plays
    // out before another can begin.
    return {.name = "Upper Body",
            .states = {{.name = "Empty",
                        .clip = {.name = "empty", .loop = true},
                        .transitions = {When("Attack", "Attack", ConditionMode::True, 0, 0.05f)}},
                       {.name = "Attack",
                        .clip = {.name = "swing",
                                 .length = kSwingLength,
                                 .events = {{kSwingHit, "AttackEvent"}},
                                 .tracks = RobberSwing()},
                        .transitions = {{.to = "Empty", .hasExitTime = true, .duration = 0.1f}}}}};
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> Robber() {
    // One constant controller is shared by all callers. "Idle" defaults to 1, that is true;
    // starting as false would send the robber into "Run" before any code had set it. The base
    // layer must stay first, as the swing is laid over it.
    static const auto controller =
        std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
            .parameters = {{.name = "Idle", .type = AnimatorParameterType::Bool, .defaultValue = 1},
                           {.name = "AnimateEvent", .type = AnimatorParameterType::Int},
                           {.name = "Attack", .type = AnimatorParameterType::Trigger}},
            .layers = {RobberBase(), RobberUpperBody()}});
    return controller;
}

std::shared_ptr<const engine::AnimatorController> Person() {
    // A transition to itself is allowed, so a second hit restarts the flinch. The test on "Die"
    // keeps a hit from pulling a fallen person out of "Fall".
    AnimatorTransition flinch{
        .to = "Flinch",
        .conditions = {{"BeAttack", ConditionMode::True}, {"Die", ConditionMode::False}},
        .duration = 0.05f,
        .canTransitionToSelf = true};
    // "Walk" has no transitions of its own and is left through the any-state ones. "Flinch"
    // returns to it when its clip ends, "Fall" only when "Die" becomes false, which is how a
    // person gets up again. No transition here reads "Speed".
    static const auto controller =
        std::make_shared<const engine::AnimatorController>(engine::AnimatorController{
            .parameters = {{.name = "Speed", .defaultValue = 1},
                           {.name = "Die", .type = AnimatorParameterType::Bool},
                           {.name = "BeAttack", .type = AnimatorParameterType::Trigger}},
            .layers =
                {{.states =
                      {{.name = "Walk",
                        .clip =
                            {.name = "walk", .length = 0.8f, .loop = true, .tracks = PersonWalk()}},
                       {.name = "Flinch",
                        .clip = {.name = "flinch", .length = 0.45f, .tracks = PersonFlinch()},
                        .transitions = {{.to = "Walk", .hasExitTime = true, .duration = 0.15f}}},
                       {.name = "Fall",
                        .clip = {.name = "fall", .length = 0.6f, .tracks = PersonFall()},
                        .transitions = {When("Walk", "Die", ConditionMode::False)}}},
                  .anyStateTransitions = {When("Fall", "Die", ConditionMode::True), flinch}}}});
    return controller;
}

}  // namespace content::player_poses

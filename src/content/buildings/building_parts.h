// The pieces the building templates are assembled from: wall colliders that leave the doorway
// free, the door animator and its leaf, the lock sign, and tagged trigger areas.
#pragma once

#include <string>

#include "content/buildings/building_meshes.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace content::buildings {

// A child at `at`, turned by `yaw` degrees, drawn with `mesh` when one is given.
engine::GameObject& AddPart(engine::GameObject& parent, std::string name, engine::Vector3 at,
                            const engine::MeshHandle* mesh = nullptr, float yaw = 0);
// Solid walls of the shell on `object`, the doorway of `doorWidth` left open.
void AddWallColliders(engine::GameObject& object, ShellSize shell, float doorWidth);
// The animator with the bool "Open" and the number "Speed", switched off until first opened.
engine::Animator& AddDoorAnimator(engine::GameObject& object);

struct LeafDef {
    const engine::MeshHandle* mesh = nullptr;
    engine::Vector3 at{};     // the hinge, local to the building
    engine::Vector3 solid{};  // the closed leaf's blocking box, from the hinge along +x
    engine::Vector3 openOffset{};
    engine::Vector3 openEuler{};
};
// A leaf that follows `animator`'s "Open" and blocks the way while closed; its mesh renderer.
engine::MeshRenderer& AddLeaf(engine::GameObject& building, engine::Animator& animator,
                              const LeafDef& def);
// "FengSuo": the hidden lock sign `height` above the building, with its fill and its text.
void AddLockSign(engine::GameObject& building, float height);
// A name board "Sign" at `at`, `width` wide, lettered in `color`.
void AddNameBoard(engine::GameObject& building, const char* text, engine::Vector3 at, float width,
                  engine::Color color);
// A trigger box named `name` with `tag`, of `size`, standing on the ground at `at`.
engine::GameObject& AddArea(engine::GameObject& parent, std::string name, const char* tag,
                            engine::Vector3 at, engine::Vector3 size);

}  // namespace content::buildings

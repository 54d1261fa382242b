// The pooled templates: the coin that pays ("MoneyBorn"), the coin that only flies to a sign
// ("MoneyDraw") and a person ("Npc"). The names are the pool table's in GameConfig.
#include "content/player/player_content.h"
#include "content/player/player_meshes.h"
#include "content/player/player_poses.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "npc/npc_move.h"
#include "player/money.h"

namespace content {
namespace {

namespace meshes = player_meshes;

// Child 0 the normal look, child 1 the double-coin look; the coin stands on its rim.
void AddCoinLooks(engine::GameObject& root) {
    engine::World& world = root.world();
    const engine::MeshHandle* looks[] = {&meshes::Get().coin, &meshes::Get().coinDouble};
    const char* names[] = {"Coin", "CoinDouble"};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* look = world.CreateObject(names[i], &root.transform());
        look->transform().SetLocalEulerAngles({90, 0, 0});
        look->AddComponent<engine::MeshRenderer>(*looks[i]);
    }
    root.transform().GetChild(1)->gameObject().SetActive(false);
}

void BuildMoneyBorn(engine::GameObject& root) {
    AddCoinLooks(root);
    root.AddComponent<engine::BoxCollider>(engine::Vector3{0, 0.3f, 0},
                                           engine::Vector3{0.6f, 0.6f, 0.1f});
    root.AddComponent<engine::Rigidbody>();
    root.AddComponent<Money>();
}

void BuildMoneyDraw(engine::GameObject& root) {
    engine::GameObject* look = root.world().CreateObject("Coin", &root.transform());
    look->transform().SetLocalEulerAngles({90, 0, 0});
    look->AddComponent<engine::MeshRenderer>(meshes::Get().coin);
}

// "Figure" stands on the ground and falls as a whole; the shirts take turns through the pool.
void BuildPerson(engine::GameObject& root) {
    static int shirt = 0;
    const meshes::Meshes& m = meshes::Get();
    root.SetTag("Npc");
    engine::World& world = root.world();
    engine::GameObject* figure = world.CreateObject("Figure", &root.transform());
    meshes::AddModel(*figure, "Body", m.personBody[shirt++ % meshes::kShirtColours], {0, 0.7f, 0});
    meshes::AddModel(*figure, "LegL", m.personLeg, {-0.11f, 0.7f, 0});
    meshes::AddModel(*figure, "LegR", m.personLeg, {0.11f, 0.7f, 0});
    meshes::AddModel(*figure, "ArmL", m.personArm, {-0.36f, 1.25f, 0});
    meshes::AddModel(*figure, "ArmR", m.personArm, {0.36f, 1.25f, 0});
    // A body length ahead: a walker turns away from the shore before its feet reach it.
    world.CreateObject("ForwardIsIsland", &root.transform())
        ->transform()
        .SetLocalPosition({0, 1, 1});
    root.AddComponent<engine::CapsuleCollider>(engine::Vector3{0, 0.8f, 0}, 0.6f, 1.6f)
        ->SetTrigger(true);
    root.AddComponent<engine::Animator>(player_poses::Person());
    // A stroll of about 1.2 units a second at 60 frames a second, twice that when fleeing.
    root.AddComponent<NPCMove>()->moveSpeed = 4;
}

}  // namespace

void RegisterPlayerTemplates() {
    engine::World::RegisterTemplate("MoneyBorn", BuildMoneyBorn);
    engine::World::RegisterTemplate("MoneyDraw", BuildMoneyDraw);
    engine::World::RegisterTemplate("Npc", BuildPerson);
}

}  // namespace content

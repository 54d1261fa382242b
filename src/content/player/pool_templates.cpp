// The pooled templates: the coin that pays ("MoneyBorn"), the coin that only flies to a sign
// ("MoneyDraw") and a person ("Npc"). The names are the pool table's in MangerVars.
#include "content/player/player_content.h"
#include "content/player/player_meshes.h"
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

void BuildPerson(engine::GameObject& root) {
    root.SetTag("Npc");
    engine::GameObject* figure = root.world().CreateObject("Figure", &root.transform());
    figure->transform().SetLocalPosition({0, 0.7f, 0});
    figure->AddComponent<engine::MeshRenderer>(meshes::Get().person);
    root.AddComponent<engine::CapsuleCollider>(engine::Vector3{0, 0.8f, 0}, 0.6f, 1.6f)
        ->SetTrigger(true);
    root.AddComponent<NPCMove>();
}

}  // namespace

void RegisterPlayerTemplates() {
    engine::World::RegisterTemplate("MoneyBorn", BuildMoneyBorn);
    engine::World::RegisterTemplate("MoneyDraw", BuildMoneyDraw);
    engine::World::RegisterTemplate("Npc", BuildPerson);
}

}  // namespace content

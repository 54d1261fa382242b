// Putting a look on the robber's models, and keeping the choice.
#include "player/robber_outfit.h"

#include "core/game_store.h"
#include "engine/math/float_text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace {

// Null when either the child or its renderer is absent, so a model lacking a part simply skips
// that part of the look.
engine::MeshRenderer* RendererAt(engine::Transform& root, std::string_view path) {
    engine::Transform* found = root.Find(path);
    return found ? found->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

void RobberOutfit::Start() {
    worn = 0;
    if (StoreOf(world()).HasKey(kSaveKey)) {
        // The saved text must be a number inside the list: with three looks, "2" is worn, while
        // "3" or "-1" leaves look 0. The stored text is not rewritten.
        const std::optional<int> saved = engine::ParseInt(StoreOf(world()).GetString(kSaveKey));
        if (saved && *saved >= 0 && static_cast<std::size_t>(*saved) < outfits.size())
            worn = *saved;
    }
    Apply();
}

void RobberOutfit::Wear(std::int32_t index) {
    // An empty list would make the remainder below divide by zero.
    if (outfits.empty()) return;
    const auto count = static_cast<std::int32_t>(outfits.size());
    // The second remainder brings negatives into range: with three looks, -1 gives (-1 + 3) % 3 =
    // 2, and 4 gives 1.
    worn = ((index % count) + count) % count;
    Apply();
    StoreOf(world()).SetString(kSaveKey, std::to_string(worn));
}

const RobberOutfit::Look* RobberOutfit::WornLook() const {
    return outfits.empty() ? nullptr : &outfits[static_cast<std::size_t>(worn)];
}

void RobberOutfit::Apply() {
    const Look* look = WornLook();
    if (!look) return;
    if (auto* body = RendererAt(transform(), "Root"); body && look->body) body->mesh = look->body;
    if (auto* mask = RendererAt(transform(), "Skin_Robber/Mask")) mask->color = look->mask;
    engine::Transform* skin = transform().Find("Skin_Robber");
    if (!skin) return;
    // Visits the hats of all looks, so the previous one is hidden. Comparing names keeps a hat
    // shared by two looks visible for both.
    for (const Look& other : outfits) {
        if (other.hat.empty()) continue;
        if (engine::Transform* hat = skin->Find(other.hat))
            hat->gameObject().SetActive(other.hat == look->hat);
    }
}

// Composing placements down the hierarchy.
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A turned element's corners can land in any order, so the smallest and largest coordinates of all
// four make the box. Starting from the first corner rather than zero keeps the box right for
// elements far from the origin.
void SetBounds(UiNode& n) {
    Vector2 corners[] = {n.frame.Map({0, 0}), n.frame.Map({n.rect.size.x, 0}),
                         n.frame.Map({0, n.rect.size.y}), n.frame.Map(n.rect.size)};
    Vector2 low = corners[0], high = corners[0];
    for (Vector2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    n.bounds = {low, high - low};
}

UiNode RootNode(const Canvas& canvas, Vector2 screen) {
    float k = canvas.ScaleFactor(screen);
    Vector2 surface = canvas.SurfaceSize(screen);
    UiNode n;
    n.object = &canvas.gameObject();
    // The root rect is in layout units: a 1920 by 1080 surface at factor 2 gives 960 by 540. The
    // layout frame multiplies by the same factor, which brings children back to surface pixels.
    n.rect = {{0, 0}, surface / k};
    n.layout = {{0, 0}, {k, 0}, {0, k}};
    n.frame = ElementFrame(n.layout, n.rect, surface.y);
    n.bounds = {{0, 0}, surface};
    n.group = CanvasGroup::StateOf(*n.object);
    return n;
}

// Depends only on the finished parent node, so nodes must be made from the canvas downwards.
// WalkCanvas and LayoutOf both come through here and therefore agree on where an element is.
UiNode ChildNode(const UiNode& parent, GameObject& child, float surfaceHeight) {
    RectPlacement p = RectTransform::PlacementOf(child);
    const Transform& t = child.transform();
    Vector3 scale = t.LocalScale();
    UiNode n;
    n.object = &child;
    n.rect = PlaceRect(parent.rect, p);
    n.layout =
        ChildFrame(parent.layout, n.rect, p.pivot, {scale.x, scale.y}, t.LocalEulerAngles().z);
    n.frame = ElementFrame(n.layout, n.rect, surfaceHeight);
    SetBounds(n);
    n.group = parent.group.Then(child);
    return n;
}

void Walk(const UiNode& node, float surfaceHeight,
          const std::function<void(const UiNode&)>& visit) {
    visit(node);
    for (Transform* child : node.object->transform().Children()) {
        GameObject& object = child->gameObject();
        // An inactive child is skipped together with everything below it.
        if (object.ActiveInHierarchy())
            Walk(ChildNode(node, object, surfaceHeight), surfaceHeight, visit);
    }
}

}  // namespace

bool UiNode::Contains(Vector2 surfacePoint) const {
    Vector2 own;
    // A frame that cannot be mapped back contains no point. Otherwise the test is done in the
    // element's own upright coordinates, edges included.
    if (!frame.Unmap(surfacePoint, own)) return false;
    return own.x >= 0 && own.y >= 0 && own.x <= rect.size.x && own.y <= rect.size.y;
}

void WalkCanvas(const Canvas& canvas, Vector2 screen,
                const std::function<void(const UiNode&)>& visit) {
    if (!canvas.gameObject().ActiveInHierarchy()) return;
    UiNode root = RootNode(canvas, screen);
    Walk(root, canvas.SurfaceSize(screen).y, visit);
}

std::optional<UiNode> LayoutOf(GameObject& object, Vector2 screen) {
    // The topmost canvas above the object is the root; the objects between are laid out in turn.
    std::vector<GameObject*> chain;
    const Canvas* root = nullptr;
    std::size_t rootDepth = 0;
    // Goes on past the first canvas found, so a nested canvas is overwritten by a higher one. For
    // an object in a panel in a canvas the chain is object, panel, canvas and rootDepth is 2.
    for (Transform* t = &object.transform(); t; t = t->Parent()) {
        chain.push_back(&t->gameObject());
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            root = c;
            rootDepth = chain.size() - 1;
        }
    }
    if (!root) return std::nullopt;
    float height = root->SurfaceSize(screen).y;
    UiNode node = RootNode(*root, screen);
    // Counts down from just below the root to the object itself, here 1 then 0. When the object is
    // the root canvas the loop does not run and the root node is returned.
    for (std::size_t i = rootDepth; i-- > 0;)
        node = ChildNode(node, *chain[i], height);
    return node;
}

std::optional<UiNode> LayoutOf(GameObject& object) {
    return LayoutOf(object, object.world().Service<InputSystem>().state().ScreenSize());
}

float EffectiveAlpha(const GameObject& object) {
    return CanvasGroup::StateOf(object).alpha;
}

}  // namespace engine

// The root of a UI hierarchy. A screen-space canvas lays its children out on the reference
// layout (720 x 1280 by default) scaled to the screen and is drawn over the 3D view by sorting
// order; a world-space canvas lays them out on a surface of referenceResolution units that the
// renderer shows as a camera-facing billboard of worldSize world units at the object's position.
// A canvas under another canvas is laid out as an ordinary element of the outer one.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

enum class RenderMode { ScreenSpace, WorldSpace };
// How a screen-space layout follows the screen: by a blend of the width and height ratios, or
// by the smaller ratio, so the whole reference layout stays on screen in either orientation.
enum class ScreenMatchMode { MatchWidthOrHeight, Shrink };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // Higher orders draw later and take pointer events first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 size);
    // 0 scales screen-space layouts with the screen's width, 1 with its height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    Vector2 worldSize() const { return worldSize_; }
    void SetWorldSize(Vector2 size) { worldSize_ = size; }

    // Surface pixels per layout unit on a screen of that size (1 in world space).
    float ScaleFactor(Vector2 screen) const;
    // The surface the canvas draws on, in pixels: the screen, or the world-space layout.
    Vector2 SurfaceSize(Vector2 screen) const;
    // True when no canvas is above this one.
    bool IsRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpace;
    int sortingOrder_ = 0;
    Vector2 reference_{720, 1280};
    float match_ = 0;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 worldSize_{1, 1};
};

}  // namespace engine

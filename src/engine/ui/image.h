// A sprite (or a plain colour without one) filling its rect, optionally only in part: a
// filled image shows fillAmount of itself, growing from its fill origin (see fill.h).
#pragma once

#include <string>

#include "engine/ui/fill.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };

class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = ClampFill(amount); }

    // The visible part in the image's unit square (see fill.h); all of it unless filled.
    std::vector<Vector2> VisiblePolygon() const;
    // Sizes the rect to the sprite's pixel size; a sprite of unknown size leaves it and warns.
    void SetNativeSize();

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
};

}  // namespace engine

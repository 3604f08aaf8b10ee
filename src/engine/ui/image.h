// A UI picture: a sprite (or plain colour when there is none) tinted by `color`. A filled
// image shows `fillAmount` of itself, cut horizontally, vertically or by a sweep. A sliced
// image keeps the sprite's border unstretched and stretches only its middle, so one
// rounded-corner sprite makes panels of any size.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins, by method: horizontal Left = 0, Right = 1; vertical Bottom = 0, Top = 1;
// radial 90 BottomLeft = 0, TopLeft, TopRight, BottomRight; radial 180 and 360 Bottom = 0,
// Left (180) or Right (360) = 1, Top = 2, Right (180) or Left (360) = 3.

class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    // Shown instead of `sprite` while set.
    Ref<Sprite> overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;  // 0..1; only a filled image uses it
    bool fillClockwise = true;
    int fillOrigin = 0;
    bool preserveAspect = false;
    // Sliced: sprite pixels per UI unit of the border (2 draws the corners at half size).
    float pixelsPerUnitMultiplier = 1.0f;
    // Sliced: false leaves the middle out (a frame).
    bool fillCenter = true;

    Sprite* activeSprite() const;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) const override;
    // Also "m_FillAmount" (or "fillAmount").
    bool SetAnimatedProperty(std::string_view property, float value) override;
};

}  // namespace engine

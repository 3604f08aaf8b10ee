// Base of everything the UI draws: a colour, whether it catches the pointer, and the
// triangles it hands to the UI renderer. Graphics draw in hierarchy order within their
// canvas (later siblings on top) and only while enabled on an active object.
#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;
class RectTransform;

// Clips may animate "m_Color.r", ".g", ".b" and ".a" (also spelled "color.r" ...).
class Graphic : public Component, public Animatable {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplied in at draw time by a selectable's state (pressed, disabled).
    Color stateTint = Color::White();

    // Null when the object has a plain Transform.
    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object; null outside any canvas.
    Canvas* canvas() const;

    // Fills `mesh` in the rectangle's own space. `pixelsPerUnit` is the screen pixels per
    // canvas unit, for graphics that rasterise (text).
    virtual void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) const = 0;
    // Whether a screen point hits this graphic; the rectangle by default.
    virtual bool HitTest(Vector2 screenPoint) const;

    bool SetAnimatedProperty(std::string_view property, float value) override;
};

}  // namespace engine

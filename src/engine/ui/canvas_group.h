// Settings for a whole UI subtree: its alpha multiplies every graphic below, and it can
// make the subtree non-interactable or let the pointer through it. `ignoreParentGroups`
// starts afresh instead of combining with the groups above.
#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

// Clips may animate "m_Alpha" (or "alpha").
class CanvasGroup : public Component, public Animatable {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups above (and on) `object` let its selectables be used.
    static bool GroupsAllowInteraction(const GameObject& object);

    bool SetAnimatedProperty(std::string_view property, float value) override;
};

// Clips the drawing and the pointer hits of everything below it to its rectangle.
class RectMask2D : public Component {};

}  // namespace engine

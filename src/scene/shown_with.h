// A picture drawn only while another object shows: the plate under a label that the game
// shows and hides on its own.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace scene {

class ShownWith : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Graphic> picture;

    void LateUpdate() override;
};

}  // namespace scene

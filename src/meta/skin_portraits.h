// Asks for fresh pictures of the skins' balls whenever the page it sits on opens, so the
// cells show the models as the current colours and light draw them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/render_texture.h"

namespace meta {

class SkinPortraits : public engine::Component {
public:
    std::vector<engine::Ref<engine::RenderTexture>> portraits;  // entry k: skin k

    void OnEnable() override;
};

}  // namespace meta

// Gives a material its texture when the object starts.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace meta {

class TextureChanger : public engine::Component {
public:
    std::shared_ptr<engine::Texture2D> texturte;
    std::shared_ptr<engine::Material> mat;

    void Start() override;
};

}  // namespace meta

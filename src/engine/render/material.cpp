/*
 * Stores material properties by name and copies the ones read on every draw into plain members.
 * Writes go through SetColor and SetFloat, which keep map and member equal.
 */
#include "engine/render/material.h"

namespace engine {

// Seeds the maps from the members' defaults, so lookup by name and the direct getters agree from
// the start.
Material::Material(std::string shaderName) : Object("Material"), shader(std::move(shaderName)) {
    colors_.emplace("_Color", mainColor_);
    colors_.emplace("_SpecColor", specColor_);
    floats_.emplace("_Shininess", shininess_);
}

void Material::SetColor(std::string_view property, const Color& value) {
    auto it = colors_.find(property);
    // The lookup takes the string_view as it is; a std::string is built just for a new name.
    if (it == colors_.end()) {
        colors_.emplace(std::string(property), value);
    } else {
        it->second = value;
    }
    if (property == "_Color")
        mainColor_ = value;
    if (property == "_SpecColor")
        specColor_ = value;
}

// An unknown name reads as black, so HasProperty is needed to tell it from a colour set to black.
Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::Black() : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it == floats_.end()) {
        floats_.emplace(std::string(property), value);
    } else {
        it->second = value;
    }
    if (property == "_Shininess")
        shininess_ = value;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

// "_MainTex" counts as present even while mainTexture is null, since it lives outside both maps.
bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || property == "_MainTex";
}

}  // namespace engine

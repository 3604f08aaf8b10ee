// Surface settings shared by every renderer that lists the material: a shader kind, named
// colour and float properties ("_Color", "_SpecColor", "_Shininess"), a main texture and
// the render queue (transparent queues draw after opaque ones, back to front).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Texture2D;

namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

class Material : public Object {
public:
    // Shaders: "Standard" (ambient, one directional light, specular), "Unlit/Color",
    // "Unlit/Texture" and "Particles" (unlit, vertex colour).
    explicit Material(std::string shaderName = "Standard");
    // A copy is a new material with the same settings ("<name> (Instance)" for renderers).
    Material(const Material& other) = default;

    std::string shader;
    int renderQueue = RenderQueue::Geometry;
    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};

    // "_Color" is white and "_SpecColor" black until set.
    Color color() const { return mainColor_; }
    Color specColor() const { return specColor_; }
    float shininess() const { return shininess_; }
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // Queues past 2500 blend and sort back to front.
    bool transparent() const { return renderQueue > 2500; }
    bool lit() const { return shader == "Standard"; }

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    // Mirrors of the properties every draw reads, to spare a lookup per object.
    Color mainColor_ = Color::White();
    Color specColor_ = Color::Black();
    float shininess_ = 0.078125f;
};

}  // namespace engine

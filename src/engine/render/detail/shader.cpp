/*
 * Holds the GLSL sources of the scene program and builds them into one GL program. Build compiles
 * and links, then looks up the uniform locations so that draws can set values without searching by
 * name. It needs a current GL context, as does Destroy when there is a program to delete.
 */
#include "engine/render/detail/shader.h"

#include <GLES3/gl3.h>

#include "engine/render/gl_program.h"

namespace engine::render::detail {
namespace {

// The layout locations must match the Attribute enum in shader.h. A matrix takes one slot per
// column, so iModel fills 4 to 7 and iNormal 8 to 10. vNormal leaves here at any length; the
// fragment stage normalizes it.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormal;
layout(location = 11) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec4 uUvScaleOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = iNormal * aNormal;
    vUv = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
    vColor = aColor * iColor;
    gl_Position = uViewProjection * world;
}
)";

// uLightDirection must be unit length and point from the surface towards the light, since it is
// dotted with the normal as it stands. The exponent is uShininess times 128, so 0.078125 gives 10.
// Highlights are cut where diffuse is zero, which keeps them off faces turned away from the light.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uLit;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSpecular;
uniform float uShininess;
uniform vec3 uEye;
out vec4 oColor;
void main() {
    vec4 albedo = texture(uTexture, vUv) * vColor;
    if (!uLit) {
        oColor = albedo;
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uLightDirection), 0.0);
    vec3 halfway = normalize(uLightDirection + normalize(uEye - vWorld));
    float shine = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), uShininess * 128.0) : 0.0;
    vec3 rgb = albedo.rgb * (uAmbient + uLightColor * diffuse) + uSpecular * uLightColor * shine;
    oColor = vec4(rgb, albedo.a);
}
)";

}  // namespace

bool SceneProgram::Build() {
    program = BuildProgram(kVertex, kFragment, "Scene");
    if (!program)
        return false;
    // A uniform the linker dropped as unused yields -1, which glUniform calls silently ignore.
    viewProjection = glGetUniformLocation(program, "uViewProjection");
    uvScaleOffset = glGetUniformLocation(program, "uUvScaleOffset");
    texture = glGetUniformLocation(program, "uTexture");
    lit = glGetUniformLocation(program, "uLit");
    ambient = glGetUniformLocation(program, "uAmbient");
    lightDirection = glGetUniformLocation(program, "uLightDirection");
    lightColor = glGetUniformLocation(program, "uLightColor");
    specular = glGetUniformLocation(program, "uSpecular");
    shininess = glGetUniformLocation(program, "uShininess");
    eye = glGetUniformLocation(program, "uEye");
    return true;
}

void SceneProgram::Destroy() {
    if (program)
        glDeleteProgram(program);
    // Zero marks the program as gone, so a second Destroy does nothing.
    program = 0;
}

}  // namespace engine::render::detail

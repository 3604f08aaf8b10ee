// The one shader program every 3D draw uses: lit or unlit, textured, with per-instance
// model matrices and colours. Compiled once per GL context.
#pragma once

namespace engine::render::detail {

// Attribute slots shared by the mesh buffers and the instance buffer.
enum Attribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kVertexColor = 3,
    kModel = 4,         // four slots: 4 to 7
    kNormalMatrix = 8,  // three slots: 8 to 10
    kInstanceColor = 11,
};

struct SceneProgram {
    unsigned program = 0;
    int viewProjection = -1;
    int uvScaleOffset = -1;
    int texture = -1;
    int lit = -1;
    int ambient = -1;
    int lightDirection = -1;
    int lightColor = -1;
    int specular = -1;
    int shininess = -1;
    int eye = -1;

    // False (logged) when the program does not compile or link.
    bool Build();
    void Destroy();
};

}  // namespace engine::render::detail

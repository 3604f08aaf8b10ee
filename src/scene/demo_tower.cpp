/*
 * Builds the tower as a tree: a root that turns with the pointer, a pole, and platforms whose
 * pieces are sectors of a ring. Position and turn are set on each parent relative to its own
 * parent, so DragToTurn needs to rotate the root alone. Pieces share one mesh and two materials,
 * so changing either of those at run time changes many pieces at once.
 */
#include "scene/demo_tower.h"

#include <memory>
#include <string>

#include "engine/core/input.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"

namespace scene {
namespace {

std::shared_ptr<engine::Material> Lit(engine::Color color) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor("_Color", color);
    material->SetColor("_SpecColor", {0.3f, 0.3f, 0.3f, 1});
    return material;
}

// A drawn piece that the ball can land on.
void AddSolid(engine::GameObject& go, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material) {
    // The collider takes its share of the mesh first, because the next line moves the pointer
    // away.
    go.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
    go.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

}  // namespace

engine::GameObject& BuildDemoTower(const DemoTowerSettings& s) {
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    tower.AddComponent<DragToTurn>();
    const float height = float(s.platforms) * s.platformSpacing;
    engine::GameObject& pole = engine::GameObject::Create("Pole", &tower.transform());
    pole.transform().SetLocalPosition({0, -height, 0});
    AddSolid(pole, engine::MeshGen::Cylinder(s.innerRadius * 0.6f, height),
             Lit({0.95f, 0.9f, 0.8f, 1}));

    const float sweep = 360.0f / float(s.sectorsPerPlatform);
    // One sector starting at angle 0 serves all pieces; each piece's own turn puts it in place.
    // Twelve sectors give a sweep of 30 degrees, so piece 3 is turned by 90.
    auto sector = engine::MeshGen::RingSector(s.innerRadius, s.outerRadius, s.thickness, 0, sweep);
    auto safe = Lit({0.25f, 0.6f, 0.95f, 1});
    auto deadly = Lit({0.9f, 0.15f, 0.2f, 1});
    for (int p = 0; p < s.platforms; ++p) {
        engine::GameObject& platform =
            engine::GameObject::Create("Platform" + std::to_string(p), &tower.transform());
        platform.transform().SetLocalPosition({0, -float(p) * s.platformSpacing, 0});
        // Each platform is turned 37 degrees further than the one above, so the gaps of neighbours
        // do not line up.
        platform.transform().SetLocalEulerAngles({0, float(p) * 37.0f, 0});
        for (int i = 0; i < s.sectorsPerPlatform; ++i) {
            if (i == 0)
                continue;  // the gap the ball falls through
            engine::GameObject& piece = engine::GameObject::Create("Piece", &platform.transform());
            piece.transform().SetLocalEulerAngles({0, float(i) * sweep, 0});
            // Shifts the red pieces by one sector per platform: 5 and 10 on platform 0, 4 and 9 on
            // platform 1. The choice affects the material alone.
            AddSolid(piece, sector, (i + p) % 5 == 0 ? deadly : safe);
        }
    }
    return tower;
}

// The frame of the press turns nothing, since lastX_ may still hold a place far from where a new
// finger lands. Moving 10 pixels left then turns the tower by 10 * 0.4 = 4 degrees.
void DragToTurn::Update() {
    const float x = engine::Input::mousePosition().x;
    if (engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonDown(0)) {
        // Dragging left turns the near side left, as a finger pushing it would.
        transform().Rotate({0, 1, 0}, (lastX_ - x) * degreesPerPixel);
    }
    lastX_ = x;
}

}  // namespace scene

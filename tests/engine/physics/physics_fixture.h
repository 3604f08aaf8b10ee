// Scenes for the physics tests: balls, boxes, mesh pieces and a recorder of callbacks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/engine_fixture.h"

namespace spindrop::test {

// Counts the contact callbacks its object receives.
class ContactRecorder : public engine::Component {
public:
    int collisions = 0;
    int triggers = 0;
    std::vector<std::string> others;
    std::vector<engine::Vector3> normals;
    engine::Vector3 firstRelativeVelocity{0};

    void OnCollisionEnter(engine::Collision& collision) override {
        ++collisions;
        others.push_back(collision.gameObject.name);
        if (collisions == 1)
            firstRelativeVelocity = collision.relativeVelocity;
        for (const auto& p : collision.contacts)
            normals.push_back(p.normal);
    }
    void OnTriggerEnter(engine::Collider& other) override {
        ++triggers;
        others.push_back(other.gameObject().name);
    }
};

// A closed cube of `size` around the origin, as triangles.
std::shared_ptr<engine::Mesh> CubeMesh(const engine::Vector3& size, std::string name = "Cube");

class PhysicsTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    // A dynamic ball with a SphereCollider and a recorder.
    engine::GameObject& Ball(const engine::Vector3& position, float radius = 0.5f);
    engine::GameObject& Box(const std::string& name, const engine::Vector3& position,
                            const engine::Vector3& size, engine::Transform* parent = nullptr);
    engine::GameObject& MeshPiece(const std::string& name, const engine::Vector3& position,
                                  const engine::Vector3& size, engine::Transform* parent = nullptr);
    static ContactRecorder& Recorder(engine::GameObject& object) {
        return *object.GetComponent<ContactRecorder>();
    }
    static engine::Rigidbody& Body(engine::GameObject& object) {
        return *object.GetComponent<engine::Rigidbody>();
    }
};

}  // namespace spindrop::test

/*
 * Builds the objects that the physics tests place in their scenes. Each helper creates an object,
 * positions it, adds a collider and finally a ContactRecorder, which Recorder relies on because it
 * dereferences the component without a check. Ball alone also adds a Rigidbody, so Body must not
 * be called on what Box or MeshPiece return.
 */
#include "engine/physics/physics_fixture.h"

#include "engine/render/mesh_gen.h"

namespace spindrop::test {

using engine::GameObject;
using engine::Vector3;

std::shared_ptr<engine::Mesh> CubeMesh(const Vector3& size, std::string name) {
    auto mesh = engine::MeshGen::Box(size);
    mesh->name = std::move(name);
    return mesh;
}

GameObject& PhysicsTest::Ball(const Vector3& position, float radius) {
    GameObject& ball = GameObject::Create("Ball");
    // A ball has no parent, so it is placed in world space.
    ball.transform().SetPosition(position);
    ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::SphereCollider>().SetRadius(radius);
    ball.AddComponent<ContactRecorder>();
    return ball;
}

GameObject& PhysicsTest::Box(const std::string& name, const Vector3& position, const Vector3& size,
                             engine::Transform* parent) {
    GameObject& box = GameObject::Create(name, parent);
    // The position is relative to the parent if one is given; without a parent it is the world
    // position.
    box.transform().SetLocalPosition(position);
    box.AddComponent<engine::BoxCollider>().SetSize(size);
    box.AddComponent<ContactRecorder>();
    return box;
}

GameObject& PhysicsTest::MeshPiece(const std::string& name, const Vector3& position,
                                   const Vector3& size, engine::Transform* parent) {
    GameObject& piece = GameObject::Create(name, parent);
    piece.transform().SetLocalPosition(position);
    piece.AddComponent<engine::MeshCollider>().SetSharedMesh(CubeMesh(size));
    piece.AddComponent<ContactRecorder>();
    return piece;
}

}  // namespace spindrop::test

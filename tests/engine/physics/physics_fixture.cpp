#include "engine/physics/physics_fixture.h"

namespace spindrop::test {

using engine::GameObject;
using engine::Vector3;

std::shared_ptr<engine::Mesh> CubeMesh(const Vector3& size, std::string name) {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    const Vector3 h = size * 0.5f;
    mesh->SetVertices({{-h.x, -h.y, -h.z},
                       {h.x, -h.y, -h.z},
                       {h.x, h.y, -h.z},
                       {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z},
                       {h.x, -h.y, h.z},
                       {h.x, h.y, h.z},
                       {-h.x, h.y, h.z}});
    mesh->SetTriangles({0, 3, 2, 0, 2, 1, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                        3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
    return mesh;
}

GameObject& PhysicsTest::Ball(const Vector3& position, float radius) {
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition(position);
    ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::SphereCollider>().SetRadius(radius);
    ball.AddComponent<ContactRecorder>();
    return ball;
}

GameObject& PhysicsTest::Box(const std::string& name, const Vector3& position, const Vector3& size,
                             engine::Transform* parent) {
    GameObject& box = GameObject::Create(name, parent);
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

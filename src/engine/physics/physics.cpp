/*
 * Forwards each call to the one world that PhysicsWorld::Get() returns, so gravity and ray queries
 * act on its state and Physics holds none.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/physics_world.h"

namespace engine {

Vector3 Physics::gravity() {
    return detail::PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    detail::PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit) {
    return detail::PhysicsWorld::Get().Raycast(origin, direction, maxDistance, hit);
}

}  // namespace engine

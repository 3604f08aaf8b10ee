// The compound shape of a group of still colliders. Bullet's compound inserts each child
// into its bounding-volume tree one by one, without rebalancing; a tower's pieces arrive
// in spatial order, so the tree degenerates into a chain and building it grows with the
// square of the pieces. Here a burst of additions (a scene being built) goes in without a
// tree, and the tree is built once, balanced, before the next step.
#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace engine::detail {

class GroupShape : public btCompoundShape {
public:
    GroupShape() : btCompoundShape(true) {}

    // Adds a child; after a burst of them the tree waits for BuildTree.
    void AddChild(const btTransform& pose, btCollisionShape* shape);
    bool treePending() const { return !m_dynamicAabbTree; }
    // Builds the tree of every child, balanced.
    void BuildTree();

private:
    void DropTree();

    int addedSinceBuild_ = 0;
};

}  // namespace engine::detail

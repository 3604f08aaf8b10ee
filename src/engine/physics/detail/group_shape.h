// The compound shape of a group of still colliders. Bullet's compound inserts each child
// into its bounding-volume tree one by one, without rebalancing; a tower's pieces arrive
// in spatial order, so the tree degenerates into a chain and building it grows with the
// square of the pieces. Here a burst of additions within one step (a level being built)
// goes in without a tree, and the tree is built once, balanced, before the next step; the
// few pieces that join or leave during play go into the tree and out of it one by one, so
// a play frame never rebuilds it.
#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace engine::detail {

class GroupShape : public btCompoundShape {
public:
    GroupShape() : btCompoundShape(true) {}

    // Adds a child; after a burst of them in one step the tree waits for PrepareStep.
    void AddChild(const btTransform& pose, btCollisionShape* shape);
    bool treePending() const { return !m_dynamicAabbTree; }
    // Before each step: builds the tree of every child, balanced, if a burst dropped it.
    void PrepareStep();

private:
    void DropTree();
    void BuildTree();

    int addedThisStep_ = 0;
};

}  // namespace engine::detail

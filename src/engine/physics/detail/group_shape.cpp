#include "engine/physics/detail/group_shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <new>

namespace engine::detail {
namespace {

// Additions in one step a tree takes one by one before the rest wait for a rebuild.
constexpr int kIncrementalAdds = 32;

// Below this many leaves Bullet's rebuild pairs them bottom-up, testing every pair for
// every merge; at its default of 128 that is most of a level build's time.
constexpr int kBottomUpLeaves = 8;

}  // namespace

void GroupShape::AddChild(const btTransform& pose, btCollisionShape* shape) {
    if (m_dynamicAabbTree && ++addedThisStep_ > kIncrementalAdds)
        DropTree();
    addChildShape(pose, shape);
}

void GroupShape::DropTree() {
    m_dynamicAabbTree->~btDbvt();
    btAlignedFree(m_dynamicAabbTree);
    m_dynamicAabbTree = nullptr;
    for (int i = 0; i < m_children.size(); ++i)
        m_children[i].m_node = nullptr;
}

void GroupShape::PrepareStep() {
    addedThisStep_ = 0;
    if (!m_dynamicAabbTree)
        BuildTree();
}

void GroupShape::BuildTree() {
    void* memory = btAlignedAlloc(sizeof(btDbvt), 16);
    m_dynamicAabbTree = new (memory) btDbvt();
    // Inserted in a scattered order so no long chain forms, then rebuilt top-down.
    const int count = m_children.size();
    int stride = count > 2 ? int(count * 0.618) : 1;
    auto coprime = [count](int a) {
        int b = count;
        while (b) {
            const int t = a % b;
            a = b;
            b = t;
        }
        return a == 1;
    };
    while (count > 2 && !coprime(stride))
        ++stride;
    for (int k = 0, index = 0; k < count; ++k, index = (index + stride) % count) {
        btCompoundShapeChild& child = m_children[index];
        btVector3 lo, hi;
        child.m_childShape->getAabb(child.m_transform, lo, hi);
        child.m_node = m_dynamicAabbTree->insert(btDbvtVolume::FromMM(lo, hi),
                                                 reinterpret_cast<void*>(intptr_t(index)));
    }
    m_dynamicAabbTree->optimizeTopDown(kBottomUpLeaves);
}

}  // namespace engine::detail

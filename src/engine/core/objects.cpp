/*
 * Clones object trees and passes destruction on to the World. Instantiate opens a session,
 * CloneTree copies objects and components while the copied Refs note their addresses, and a final
 * pass points references within the tree at the copies. The session and its lists are per thread,
 * and awakening is deferred around the whole operation.
 */
#include "engine/core/objects.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace detail {
namespace {

// Addresses of the Refs copied while one Instantiate runs.
struct CloneSession {
    std::vector<ObjectId*> refs;
};

// Set while Instantiate copies a tree. The two Note functions use it unchecked, so callers test
// CloneInProgress first.
thread_local CloneSession* currentSession = nullptr;

// Slot in the high half, serial in the low half: {2, 5} becomes 0x0000000200000005.
uint64_t Key(ObjectId id) {
    return (uint64_t(id.index) << 32) | id.serial;
}

}  // namespace

bool CloneInProgress() {
    return currentSession != nullptr;
}

// Called from Ref's copy and move constructors. The address has to stay valid until the remapping,
// which is why a dying Ref withdraws it through NoteRefGone.
void NoteRefCopied(ObjectId* slot) {
    currentSession->refs.push_back(slot);
}

void NoteRefGone(ObjectId* slot) {
    auto& refs = currentSession->refs;
    // Searched from the end, where a Ref copied moments ago sits. A Ref built from a pointer was
    // never noted, so finding nothing is normal.
    for (size_t i = refs.size(); i-- > 0;) {
        if (refs[i] == slot) {
            refs.erase(refs.begin() + std::ptrdiff_t(i));
            return;
        }
    }
}

}  // namespace detail

namespace {

// Original id key → clone id, sorted by key once the tree is copied.
using CopyMap = std::vector<std::pair<uint64_t, ObjectId>>;

// The working lists of the last Instantiate on this thread, kept with their storage so the
// next one (an effect cloned at every bounce) allocates none for them. A nested Instantiate
// finds them taken and starts lists of its own.
struct CloneScratch {
    std::vector<ObjectId*> refs;
    CopyMap copies;
};

thread_local CloneScratch spareScratch;

// Copies `source` and its children recursively, appending one id pair to `copies` for each object
// and each component that was copied. The pairs are left unsorted.
GameObject& CloneTree(const GameObject& source, Transform* parent, CopyMap& copies) {
    GameObject& copy = GameObject::Create(source.name, parent);
    copy.SetTag(source.tag());
    copy.layer = source.layer;
    copy.SetActive(source.activeSelf());

    const auto& components = source.components();
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& original = *components[i];
        if (i == 0 && typeid(original) == typeid(Transform)) {
            // A plain Transform: the copy's own takes the pose below rather than a clone
            // replacing it.
            copy.transform().name = original.name;
            copies.emplace_back(detail::Key(original.id()), copy.transform().id());
            continue;
        }
        std::unique_ptr<Component> clone = ComponentAccess::CloneOf(original);
        // A component already being destroyed is skipped quietly; another failure is logged and
        // cloning goes on. Neither gets an id pair, so Refs to it keep pointing at the original.
        if (!clone) {
            if (original.isDestroying())
                continue;
            Log::Error("Component " + original.TypeName() + " of '" + source.name +
                       "' cannot be copied and is left out of the clone");
            continue;
        }
        Component& attached = ComponentAccess::AttachClone(copy, std::move(clone), i == 0);
        copies.emplace_back(detail::Key(original.id()), attached.id());
    }
    copies.emplace_back(detail::Key(source.id()), copy.id());
    // Set after the loop, since a cloned first component may have replaced the copy's Transform.
    copy.transform().SetLocalPosition(source.transform().localPosition());
    copy.transform().SetLocalRotation(source.transform().localRotation());
    copy.transform().SetLocalScale(source.transform().localScale());

    for (Transform* child : source.transform().children()) {
        CloneTree(child->gameObject(), &copy.transform(), copies);
    }
    return copy;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    World& world = World::Get();
    world.BeginDeferredAwake();
    detail::CloneSession session{std::exchange(spareScratch.refs, {})};
    detail::currentSession = &session;
    CopyMap copies = std::exchange(spareScratch.copies, {});
    GameObject* root = nullptr;
    try {
        // Built without a parent, so a `parent` inside the original's own tree does not gain
        // children while that tree is being walked.
        root = &CloneTree(original, nullptr, copies);
    } catch (...) {
        // The session lives on this stack frame; a pointer left behind would have later Ref copies
        // write into a dead object.
        detail::currentSession = nullptr;
        world.EndDeferredAwake();
        throw;
    }
    // Closed before the remapping and reparenting, so Refs copied from here on are not noted.
    detail::currentSession = nullptr;
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (ObjectId* slot : session.refs) {
        const uint64_t key = detail::Key(*slot);
        auto it = std::lower_bound(copies.begin(), copies.end(), key,
                                   [](const auto& entry, uint64_t k) { return entry.first < k; });
        // For a tree A with child B, a Ref to B becomes a Ref to B's copy, while one to an object
        // outside the tree has no entry and keeps its target.
        if (it != copies.end() && it->first == key)
            *slot = it->second;
    }
    // clear() drops the addresses, valid for this clone only, but keeps the storage for the next
    // one.
    session.refs.clear();
    copies.clear();
    spareScratch = {std::move(session.refs), std::move(copies)};
    if (parent)
        root->transform().SetParent(parent, worldPositionStays);
    world.EndDeferredAwake();
    return *root;
}

GameObject& Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    World& world = World::Get();
    // Encloses the inner Instantiate's own Begin/End pair, so the world pose is set before the
    // outer End.
    world.BeginDeferredAwake();
    GameObject* copy = nullptr;
    try {
        copy = &Instantiate(original, parent, false);
        copy->transform().SetPositionAndRotation(position, rotation);
    } catch (...) {
        // Each Begin needs its End on the failure path as well.
        world.EndDeferredAwake();
        throw;
    }
    world.EndDeferredAwake();
    return *copy;
}

void Destroy(GameObject& object, float delay) {
    World::Get().QueueDestroy(object, delay);
}

void Destroy(Component& component, float delay) {
    World::Get().QueueDestroy(component, delay);
}

void Destroy(Object& object, float delay) {
    World::Get().QueueDestroy(object, delay);
}

// Skips the queue that the Destroy overloads use, so treat `object` as gone once this returns.
void DestroyImmediate(GameObject& object) {
    World::Get().DestroyNow(object);
}

}  // namespace engine

/*
 * Clones object trees and passes destroy requests on to World. CloneTree copies objects and
 * components depth first and records which new id replaces which old one, while Refs copied along
 * the way report their addresses to the current session. Instantiate then rewrites the reported
 * Refs whose targets were copied. Awake is deferred around the whole run, and currentSession must
 * be null again before the session leaves the stack.
 */
#include "engine/core/objects.h"

#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace detail {
namespace {

// Addresses of the Refs copied while one Instantiate runs.
struct CloneSession {
    std::vector<ObjectId*> refs;
};

// Null outside a clone. It is per thread, so Refs copied on another thread are not collected.
thread_local CloneSession* currentSession = nullptr;

// Keeps both halves, so a reused slot gets a different key: index 2 with serial 5 gives
// 8589934597.
uint64_t Key(ObjectId id) {
    return (uint64_t(id.index) << 32) | id.serial;
}

}  // namespace

bool CloneInProgress() {
    return currentSession != nullptr;
}

void NoteRefCopied(ObjectId* slot) {
    currentSession->refs.push_back(slot);
}

// Forgets a Ref that dies during the clone, such as a temporary, so the later rewrite does not
// touch a dead address. The search starts at the newest entry; a Ref that was never reported is
// just not found.
void NoteRefGone(ObjectId* slot) {
    auto& refs = currentSession->refs;
    for (size_t i = refs.size(); i-- > 0;) {
        if (refs[i] == slot) {
            refs.erase(refs.begin() + std::ptrdiff_t(i));
            return;
        }
    }
}

}  // namespace detail

namespace {

using CopyMap = std::unordered_map<uint64_t, ObjectId>;

GameObject& CloneTree(const GameObject& source, Transform* parent, CopyMap& copies) {
    GameObject& copy = GameObject::Create(source.name, parent);
    copy.SetTag(source.tag());
    copy.layer = source.layer;
    copy.SetActive(source.activeSelf());

    const auto& components = source.components();
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& original = *components[i];
        std::unique_ptr<Component> clone = ComponentAccess::CloneOf(original);
        // A component without a clone gets no entry in copies, so Refs to it keep their old
        // target.
        if (!clone) {
            if (original.isDestroying())
                continue;
            Log::Error("Component " + original.TypeName() + " of '" + source.name +
                       "' cannot be copied and is left out of the clone");
            continue;
        }
        Component& attached = ComponentAccess::AttachClone(copy, std::move(clone), i == 0);
        copies[detail::Key(original.id())] = attached.id();
    }
    copies[detail::Key(source.id())] = copy.id();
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
    detail::CloneSession session;
    detail::currentSession = &session;
    CopyMap copies;
    GameObject* root = nullptr;
    try {
        // The copy starts without a parent: if parent lies inside original, the walk over the
        // children could otherwise run into the copy itself.
        root = &CloneTree(original, nullptr, copies);
    } catch (...) {
        detail::currentSession = nullptr;
        world.EndDeferredAwake();
        throw;
    }
    detail::currentSession = nullptr;
    // An id missing from copies is null or lies outside what was copied, and stays as it is. This
    // and SetParent come before EndDeferredAwake, so deferred work sees the finished tree.
    for (ObjectId* slot : session.refs) {
        auto it = copies.find(detail::Key(*slot));
        if (it != copies.end())
            *slot = it->second;
    }
    if (parent)
        root->transform().SetParent(parent, worldPositionStays);
    world.EndDeferredAwake();
    return *root;
}

GameObject& Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    World& world = World::Get();
    // This pair encloses the one in the call below, so the pose is set before the outer deferral
    // ends.
    world.BeginDeferredAwake();
    GameObject* copy = nullptr;
    try {
        copy = &Instantiate(original, parent, false);
        copy->transform().SetPositionAndRotation(position, rotation);
    } catch (...) {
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

void DestroyImmediate(GameObject& object) {
    World::Get().DestroyNow(object);
}

}  // namespace engine

/*
 * Ties a component to its GameObject: lookups are forwarded to that object, and enable hooks and
 * coroutines run only while it is active and the component is not being destroyed. Hooks and tasks
 * are entered through World::Call. StartCoroutine runs a task's first stretch itself, keeps an
 * unfinished one in tasks_ and registers the component as a host; StepTasks then advances the
 * list.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// Members not named here fall back to their initialisers in the class, so the copy starts
// detached, with typeId_ at -1 and no tasks.
Component::Component(const Component& other)
    : Object(other), cloner_(other.cloner_), enabled_(other.enabled_) {}

int Component::WorkOutTypeId() const {
    // typeid sees the dynamic type only once construction is over; asked from a base constructor,
    // it would cache the base's id for good.
    typeId_ = detail::TypeIdOf(typeid(*this));
    return typeId_;
}

Component::~Component() = default;

GameObject& Component::gameObject() const {
    assert(gameObject_ && "component is not attached to a GameObject");
    return *gameObject_;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

const std::string& Component::tag() const {
    return gameObject().tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // On an inactive object only the flag changes, and no hook is sent from here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_)
        return;
    World& world = World::Get();
    if (enabled) {
        world.OnBecameActive(*this);
    } else if (enableSent_) {
        // Cleared before the hook runs, so code reached from OnDisable already sees that no
        // OnDisable is owed.
        enableSent_ = false;
        World::Call(*this, "OnDisable", [this] { OnDisable(); });
    }
}

Coroutine Component::StartCoroutine(Task task) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (gameObject_ ? gameObject_->name : std::string("?")) + "' is inactive");
        return {};
    }
    const Coroutine handle{nextTaskId_++};
    // Stays true if the call ends without assigning it, so a task that throws counts as finished.
    bool finished = true;
    World::Call(*this, "coroutine", [&] { finished = task.Begin(); });
    // The first run may have deactivated the host, which stops its tasks.
    if (finished || !gameObject_->activeInHierarchy() || destroying_)
        return handle;
    tasks_.push_back(RunningTask{handle.id, std::move(task)});
    World::Get().RegisterTaskHost(*this);
    return handle;
}

void Component::StopCoroutine(Coroutine coroutine) {
    for (auto& t : tasks_) {
        if (t.id == coroutine.id)
            t.stopped = true;
    }
    // During a step, erasing would shift the entries under StepTasks' index, so the mark alone has
    // to do; StepTasks erases marked entries after its loop.
    if (!steppingTasks_)
        std::erase_if(tasks_, [](const RunningTask& t) { return t.stopped; });
}

void Component::StopAllCoroutines() {
    for (auto& t : tasks_)
        t.stopped = true;
    if (!steppingTasks_)
        tasks_.clear();
}

bool Component::IsRunning(Coroutine coroutine) const {
    for (const auto& t : tasks_) {
        if (t.id == coroutine.id && !t.stopped)
            return true;
    }
    return false;
}

bool Component::StepTasks() {
    steppingTasks_ = true;
    // By index: a task may start another one on this host, growing the list.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i].stopped)
            continue;
        bool finished = true;
        World::Call(*this, "coroutine", [&] { finished = tasks_[i].task.Step(); });
        if (finished)
            tasks_[i].stopped = true;
    }
    steppingTasks_ = false;
    std::erase_if(tasks_, [](const RunningTask& t) { return t.stopped; });
    return !tasks_.empty();
}

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // Looking for "::" only before the first '<' keeps template arguments whole:
    // "engine::Pool<game::Item>" gives "Pool<game::Item>".
    const size_t angle = full.find('<');
    const size_t colons = full.rfind("::", angle);
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

}  // namespace engine

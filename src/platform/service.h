// The one installed implementation of a stand-in interface: the local one, created on
// first use, unless a test or the player installed another.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/world.h"

namespace platform {

template <class Interface>
class Service {
public:
    // The interface declares `static std::unique_ptr<Interface> CreateLocal();`.
    static Interface& Get() {
        auto& slot = Slot();
        if (!slot) {
            slot = Interface::CreateLocal();
            ++Generation();
        }
        return *slot;
    }
    static void Install(std::unique_ptr<Interface> implementation) {
        Slot() = std::move(implementation);
        ++Generation();
    }
    // Drops the installed one; the next Get creates a fresh local one.
    static void Reset() {
        Slot().reset();
        ++Generation();
    }
    // Changes whenever the implementation does, so a holder of its handles can tell that
    // they belong to one that is gone.
    static uint64_t generation() { return Generation(); }

private:
    static uint64_t& Generation() {
        static uint64_t generation = 0;
        return generation;
    }
    static std::unique_ptr<Interface>& Slot() {
        // The world first: statics go in reverse order, and stand-ins unhook from it.
        [[maybe_unused]] static engine::World& world = engine::World::Get();
        static std::unique_ptr<Interface> slot;
        return slot;
    }
};

}  // namespace platform

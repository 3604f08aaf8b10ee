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
            ++generation_;
        }
        return *slot;
    }
    static void Install(std::unique_ptr<Interface> implementation) {
        Slot() = std::move(implementation);
        ++generation_;
    }
    // Drops the installed one; the next Get creates a fresh local one.
    static void Reset() {
        Slot().reset();
        ++generation_;
    }
    // Changes whenever the implementation does, so a holder of its handles can tell that
    // they belong to one that is gone.
    static uint64_t generation() { return generation_; }

private:
    // Dropping the stand-in at exit counts as a change too: objects of a world still alive
    // then must leave its handles alone.
    struct Holder {
        std::unique_ptr<Interface> implementation;
        ~Holder() {
            implementation.reset();
            ++generation_;
        }
    };
    // Constant-initialised with no destructor, so it is still readable at exit.
    static inline uint64_t generation_ = 0;

    static std::unique_ptr<Interface>& Slot() {
        // The world first: statics go in reverse order, and stand-ins unhook from it.
        [[maybe_unused]] static engine::World& world = engine::World::Get();
        static Holder holder;
        return holder.implementation;
    }
};

}  // namespace platform

// The main of every test binary: after the last test, the world is shut down as the
// player shuts it down, so no object is left for static destruction to tear apart.
#include <gtest/gtest.h>

#include "engine/core/world.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    engine::World::Get().Shutdown();
    return result;
}

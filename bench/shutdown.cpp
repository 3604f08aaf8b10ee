/*
 * World teardown comes first, so objects are destroyed while any attached renderer is still in
 * place.
 */
#include "shutdown.h"

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace bench {

void Shutdown() {
    engine::World::Get().Shutdown();
    engine::render::Renderer::Get().Attach(nullptr);
    benchmark::Shutdown();
}

}  // namespace bench

// Cost of preparing the UI for drawing (layout, text and batching) and of routing the
// pointer, for a screen of menu-sized UI: rows of images and labels in a scroll list. The
// routed frames press, drag and release over the rows, so the hit test runs.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_batch.h"

namespace {

engine::RectTransform& AddRect(const std::string& name, engine::Transform& parent) {
    auto& rt = engine::GameObject::Create(name, &parent).AddComponent<engine::RectTransform>();
    rt.SetSizeDelta({400, 80});
    return rt;
}

// `rows` rows, each an image with a button and a label.
void BuildMenu(int rows) {
    engine::World::Get().Reset();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& list = AddRect("List", canvas.transform());
    list.SetSizeDelta({500, 900});
    list.gameObject().AddComponent<engine::VerticalLayoutGroup>().spacing = 4;
    for (int i = 0; i < rows; ++i) {
        engine::RectTransform& row = AddRect("Row" + std::to_string(i), list);
        row.gameObject().AddComponent<engine::Image>();
        row.gameObject().AddComponent<engine::Button>();
        auto& label = AddRect("Label", row).gameObject().AddComponent<engine::Text>();
        label.text = "Level " + std::to_string(i + 1) + " <color=#ffcc00ff>★ 3</color>";
        label.fontSize = 32;
    }
}

void BM_UiBatchMenu(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    BuildMenu(int(state.range(0)));
    // Gives the new components one frame before the batcher reads them, outside the timing.
    engine::World::Get().Tick(1.0f / 60.0f);
    engine::UiBatcher batcher;
    size_t batches = 0;
    for (auto _ : state) {
        // The batcher is reused, so it is emptied before each pass; the count read below then
        // belongs to the last pass alone.
        batcher.Clear();
        batcher.AddAllCanvases();
        batches = batcher.batches().size();
    }
    state.counters["rows"] = double(state.range(0));
    state.counters["batches"] = double(batches);
    engine::World::Get().Reset();
}
BENCHMARK(BM_UiBatchMenu)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// One gesture every eight frames: press on a row, drag across the list, release.
void PointerStep(int frame) {
    const engine::Vector2 start{260, 480};
    switch (frame % 8) {
        case 0:
            engine::Input::PushMouseButton(0, true, start);
            break;
        case 7:
            engine::Input::PushMouseButton(0, false, start + engine::Vector2(0, 140));
            break;
        default:
            engine::Input::PushMouseMove(start + engine::Vector2(0, 20.0f * float(frame % 8)));
            break;
    }
}

void BM_UiFrameWithPointerRouting(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    BuildMenu(int(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        PointerStep(frame++);
        engine::World::Get().Tick(1.0f / 60.0f);
    }
    state.counters["rows"] = double(state.range(0));
    engine::World::Get().Reset();
}
BENCHMARK(BM_UiFrameWithPointerRouting)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "support/game_fixture.h"

#include "data/csv.h"
#include "engine/audio/synth.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "meta/play_button_wait.h"
#include "platform/local_mediation_sdk.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "scene/scene_builder.h"

namespace spindrop::test {

void GameTest::TearDown() {
    EngineTest::TearDown();
    platform::ResetAll();
}

void GameTest::LoadGame() {
    LoadGameBehindTheGate();
    // Input reaches the game once the gate has passed and its overlay has faded.
    auto& sdk = static_cast<platform::LocalMediationSdk&>(
        platform::Service<platform::IMediationSdk>::Get());
    // The wait is capped at 600 frames, ten seconds at the default step.
    for (int i = 0; i < 600 && !meta::PlayButtonWait::GateOpen(); ++i) {
        Frames(1);
        sdk.Flush();
    }
}

void GameTest::LoadGameBehindTheGate() {
    platform::ResetAll();
    // No tunnel, whatever the machine has: the VPN gate passes without asking its server.
    platform::Settings::Set("android.interfaces", "lo,eth0");
    // Called after the interface list is set, so a test's override can replace it.
    StandInSettings();
    // The player's stock sounds, so the scene's sources have their clips.
    engine::Synth::RegisterStockClips();
    scene::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    Frames(1);
}

void GameTest::StartPlay() {
    // The flag is static, so it can be set before any ball exists and is already up when the
    // scene's starts run.
    game::mc::go2Next = true;
    LoadGame();
    Frames(1);
}

void GameTest::StartPlayAt(int level, uint32_t seed) {
    // Without stamina the build stops at the first platform. Level, stamina and seed must be in
    // place before the load, since the tower is built from them.
    engine::PlayerPrefs::SetInt("currentSpirit", 10);
    engine::PlayerPrefs::SetInt("currentLevel", level);
    engine::Random::InitState(seed);
    StartPlay();
}

// A failed ASSERT returns from this function only; the caller carries on after it.
void GameTest::Tap(const std::string& name) {
    engine::GameObject* target = engine::GameObject::Find(name);
    ASSERT_NE(target, nullptr) << name;
    auto* rect = dynamic_cast<engine::RectTransform*>(&target->transform());
    ASSERT_NE(rect, nullptr) << name;
    const engine::Vector2 at = rect->screenRect().center();
    // Press and release each get a frame of their own, so the game sees the button down before it
    // sees it up.
    engine::Input::PushMouseButton(0, true, at);
    Frames(1);
    engine::Input::PushMouseButton(0, false, at);
    Frames(1);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame, and one met by the final frame still counts.
bool GameTest::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done())
            return true;
        Frames(1);
    }
    return done();
}

void GameTest::AwaitFailScreen() {
    ASSERT_TRUE(RunUntil([this] { return ball().restartMenu->activeSelf(); }, 60));
}

// Calls the ball's handler directly: the contact takes effect at once, without a physics step and
// wherever the ball is.
void GameTest::Touch(engine::GameObject& piece) {
    auto* collider = piece.GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    engine::Collision contact{*collider, piece, nullptr, {0, 0, 0}, {}};
    ball().OnCollisionEnter(contact);
}

// A child with the right tag but no collider is passed over, since Touch needs one. Null when no
// child fits.
engine::GameObject* GameTest::PieceOf(int index, const std::string& tag) const {
    engine::GameObject* platform = base().platforms[size_t(index)].get();
    for (engine::Transform* child : platform->transform().children()) {
        if (child->CompareTag(tag) && child->gameObject().GetComponent<engine::Collider>())
            return &child->gameObject();
    }
    return nullptr;
}

void GameTest::FreezeBall() {
    ball().GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
}

// Only the height changes: for a platform at -15 the ball goes to -15.5 and keeps its x and z.
void GameTest::DropBelow(int index) {
    const float y = base().platforms[size_t(index)]->transform().position().y;
    engine::Vector3 at = ball().transform().position();
    at.y = y - 0.5f;
    ball().transform().SetPosition(at);
}

bool GameTest::WinToFinishScreen() {
    // The finish is the last platform, which must have a piece tagged Finish with a collider, as
    // the result is dereferenced unchecked.
    Touch(*PieceOf(int(base().platforms.size()) - 1, "Finish"));
    Frames(2);
    if (meta::UI::IsShown(ui().messagebox))
        Tap("messageNo");
    return RunUntil([this] { return meta::UI::IsShown(ball().finishMenu); });
}

void GameTest::SwapTable(data::CSV& table, const std::string& text) {
    table.loadDataPublic(text);
}

}  // namespace spindrop::test

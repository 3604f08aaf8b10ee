// A program that ends without shutting its world down: at static destruction the mediation
// stand-in goes first, and an object still subscribed to its events must not reach into it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/sdk_subscriptions.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/mediation_sdk.h"
#include "platform/service.h"

namespace {

class Subscriber : public engine::Component {
public:
    void Awake() override {
        auto& sdk = platform::Service<platform::IMediationSdk>::Get();
        subscriptions_.Add(sdk.events().banner.loaded,
                           [](const std::string&, const platform::AdInfo&) {});
    }

private:
    ads::SdkSubscriptions subscriptions_;
};

TEST(StaticExitDeathTest, AWorldAliveAtExitLeavesTheGoneStandInAlone) {
    EXPECT_EXIT(
        {
            engine::World::Get().Reset();
            engine::GameObject::Create("Subscriber").AddComponent<Subscriber>();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace

#include "app/bot_skill.h"

#include <cmath>

namespace app {

const SkillModel* FindSkillModel(std::string_view name) {
    for (const SkillModel& model : kSkillModels) {
        if (name == model.name)
            return &model;
    }
    return nullptr;
}

// Mixed so a model's stream differs from the engine's one of the same seed.
SkillDraws::SkillDraws(const SkillModel& model, uint32_t seed)
    : model_(model), rng_(seed ^ 0x5bd1e995u) {}

float SkillDraws::Uniform() {
    // The raw 32-bit output, so every standard library draws the same numbers.
    return float(double(rng_()) / 4294967296.0);
}

float SkillDraws::Normal() {
    // Box-Muller on two uniforms; 1 - u keeps the logarithm finite.
    const double u = 1.0 - double(Uniform());
    const double v = double(Uniform());
    return float(std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v));
}

float SkillDraws::NewAim() {
    return model_.aimSpreadDegrees > 0 ? model_.aimSpreadDegrees * Normal() : 0.0f;
}

PlatformPlan SkillDraws::NewPlatform() {
    PlatformPlan plan;
    plan.waitSeconds = model_.reactionSeconds;
    if (model_.hesitationChance > 0 && Uniform() < model_.hesitationChance) {
        plan.waitSeconds += model_.hesitationMinSeconds +
                            (model_.hesitationMaxSeconds - model_.hesitationMinSeconds) * Uniform();
    }
    plan.misread = model_.misreadChance > 0 && Uniform() < model_.misreadChance;
    plan.aimError = NewAim();
    return plan;
}

}  // namespace app

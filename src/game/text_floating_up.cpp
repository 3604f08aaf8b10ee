/*
 * Each enabling starts a coroutine that lifts and fades the text from the two curves and then
 * switches the object off.
 */
#include "game/text_floating_up.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

bool TextFloatingUp::TakeText() {
    if (!textMesh)
        textMesh = GetComponent<engine::TextMesh>();
    // The designed colour is read once; Rise keeps its red, green and blue and replaces only the
    // alpha.
    if (textMesh && !colourTaken_) {
        c = textMesh->color;
        colourTaken_ = true;
    }
    return bool(textMesh);
}

void TextFloatingUp::OnEnable() {
    TakeText();
    StartCoroutine(Rise());
}

void TextFloatingUp::SetText(const std::string& text) {
    if (TakeText())
        textMesh->text = text;
}

engine::Task TextFloatingUp::Rise() {
    float t = 0;
    co_await engine::NextFrame{};
    // A `time` of 0 skips the loop, so the division never meets zero.
    while (t < time) {
        t += engine::Time::deltaTime();
        const float u = t / time;
        transform().SetLocalPosition(engine::Vector3(0, 1, 0) * curvePos.Evaluate(u) * height);
        if (textMesh)
            textMesh->color = {c.r, c.g, c.b, curveA.Evaluate(u)};
        co_await engine::NextFrame{};
    }
    gameObject().SetActive(false);
}

}  // namespace game

/*
 * Small per-frame and start-up steps for UI objects, each of which does nothing or only warns when
 * its target is missing.
 */
#include "foundation/ui_animation_helpers.h"

#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"

namespace foundation {

void UIRotate::Awake() {
    rect = dynamic_cast<engine::RectTransform*>(&transform());
}

void UIRotate::Update() {
    if (engine::RectTransform* r = rect.get()) {
        r->Rotate(engine::Vector3(0, 0, 1), speed * engine::Time::deltaTime());
    }
}

void HideOnAnimationEnd::Update() {
    engine::Animation* animation = anim.get();
    const engine::AnimationState* state = animation ? (*animation)[strName] : nullptr;
    if (!state)
        return;
    const float t = state->normalizedTime();
    if (t != 0)
        isPlay = true;
    // Time 0 means the end only after another value was seen: 0, 0.4, 0 hides the object on the
    // third frame, while a clip that has not begun keeps waiting.
    if (t < 1 && !(isPlay && t == 0))
        return;
    // The lists are told first, while the item is still active and not yet destroyed.
    if (engine::Transform* parent = transform().parent()) {
        for (const auto& c : parent->gameObject().components()) {
            if (auto* list = dynamic_cast<IAnimatedItemList*>(c.get()))
                list->RemoveItem(gameObject());
        }
    }
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
}

void PlayAnimationOnstart::Start() {
    if (engine::Animation* animation = m_anim.get()) {
        animation->Play(m_name);
    } else {
        engine::Log::Warning("PlayAnimationOnstart on " + gameObject().name +
                             " has no animation to play '" + m_name + "' on");
    }
}

}  // namespace foundation

// One-job helpers for UI animation and buttons.
#pragma once

#include <string>

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace foundation {

// Turns its rectangle about the forward axis; negative speeds turn clockwise on screen.
class UIRotate : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rect;  // its own, taken when created
    float speed = -20.0f;                     // degrees per game second

    void Awake() override;
    void Update() override;
};

// A list of spawned UI items (floating scores, reward icons) that wants to hear when one
// of them hides itself at the end of its animation.
class IAnimatedItemList {
public:
    virtual ~IAnimatedItemList() = default;
    virtual void RemoveItem(engine::GameObject& item) = 0;
};

// Watches clip `strName` on `anim`; when it has run to its end (or back to its start
// after playing) the object leaves its parent's item list and is destroyed.
class HideOnAnimationEnd : public engine::Component {
public:
    engine::Ref<engine::Animation> anim;
    std::string strName;
    bool isPlay = false;

    void Update() override;
};

// Plays clip `m_name` on `m_anim` when the object starts, stopping the component's
// other clips.
class PlayAnimationOnstart : public engine::Component {
public:
    engine::Ref<engine::Animation> m_anim;
    std::string m_name;

    void Start() override;
};

// For a button's listener: activates its own object.
class ActiveSelf : public engine::Component {
public:
    void OnClick() { gameObject().SetActive(true); }
};

}  // namespace foundation

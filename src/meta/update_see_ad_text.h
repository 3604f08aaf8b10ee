// The video counter of the gift page: "<watched>/<most>", rewritten only when it changes.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace meta {

class updateSeeAdText : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // the own Text when unset

    void Awake() override;
    void Update() override;

private:
    int shownCount_ = -1, shownMax_ = -1;
};

}  // namespace meta

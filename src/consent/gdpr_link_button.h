// One row of the consent dialog's link list; a link row opens its text as a web address.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace consent {

class GdprLinkButton : public engine::Component {
public:
    bool isLink = false;
    engine::Ref<engine::Text> t;

    void Initilize(const std::string& text);
    // Opens the label as an address when this is a link row and the address is http(s).
    void OnClick();

    // Binds the row's button (on the same object) to OnClick.
    void Awake() override;
};

}  // namespace consent

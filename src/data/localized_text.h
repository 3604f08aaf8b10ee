// Fills the text element of its object from a localisation key whenever it is enabled.
#pragma once

#include <string>

#include "data/color_gradient.h"
#include "engine/core/component.h"

namespace data {

class LocalizedText : public engine::Component {
public:
    std::string textID;        // localisation key
    std::string XXX;           // when set, replaces "XXX" in the text
    bool capitalized = false;  // show the text in upper case
    bool randomColor = false;  // colour drawn from `colorRange`
    ColorGradient colorRange;

    void OnEnable() override { UpdateText(); }

    void UpdateText();
};

}  // namespace data

// Text placed in the 3D world (floating scores): drawn facing the viewer at its object's
// position as the main camera sees it, under the UI canvases. Its height on screen follows
// the distance: a line is fontSize × characterSize / 10 world units tall.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {

class UiBatcher;

class TextMesh : public Component {
public:
    std::string text;
    std::string font = "DejaVuSans";
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 40;
    float characterSize = 0.1f;
    TextAnchor anchor = TextAnchor::MiddleCenter;  // which point of the text sits on the object
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color color = Color::White();
    bool richText = true;

    void OnEnable() override;
    void OnDisable() override;

    // Adds every visible text mesh to `batcher`, farthest first.
    static void AddAll(UiBatcher& batcher);
};

}  // namespace engine

// Text placed in the 3D world (floating scores): drawn facing the viewer at its object's
// position as the main camera sees it, under the UI canvases. Its height on screen follows
// the distance: a line is fontSize × characterSize / 10 world units tall.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Font;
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

private:
    // The glyph quads of the text as last laid out, in layout units from the block's
    // corner: moving, scaling or fading the text only places and tints them again.
    struct Laid {
        std::string text, font;
        FontStyle fontStyle = FontStyle::Normal;
        int fontSize = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool richText = false;
        const Font* laidWith = nullptr;  // a reset of the fonts makes new ones
        Vector2 size{0, 0};
        UiMesh quads;
        bool Matches(const TextMesh& m, const Font* f) const;
    };
    // Lays the text out again if what it depends on changed; false without a font.
    bool Layout();

    Laid laid_;
};

}  // namespace engine

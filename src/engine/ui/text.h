// A UI text element drawn from a TrueType font (CJK characters fall back to a CJK font).
// Rich-text colour spans (<color=#rrggbbaa>...</color>) are honoured when
// `supportRichText` is set. A font that cannot be found is logged once and its text is
// not drawn.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
// Horizontally Wrap breaks lines at the rectangle's width; vertically Wrap drops the lines
// that do not fit its height. Overflow lets text run past the rectangle.
enum class WrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
    Text();

    std::string text;
    std::string font = "DejaVuSans";  // font family; CJK falls back automatically
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    WrapMode horizontalOverflow = WrapMode::Wrap;
    WrapMode verticalOverflow = WrapMode::Wrap;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    // Set: the text is drawn at the largest size from resizeTextMinSize up to fontSize at
    // which it fits its rectangle, whatever the language or the value shown.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;

    // The size the whole text needs without wrapping, in canvas units; zero without a font.
    float preferredWidth() const;
    float preferredHeight() const;
    // The font size the text is drawn at in its rectangle: fontSize, or with best fit the
    // size that fits (resizeTextMinSize when none does).
    int FittedFontSize() const;
    // Whether the text at FittedFontSize runs past its rectangle.
    bool Overflows() const;

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) const override;

private:
    // What the last mesh was made from: text that did not change is not laid out again. Its
    // colour is not part of it: the mesh is laid out in kLaidBaseColor and takes it as drawn.
    struct MeshKey {
        std::string text, font;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        WrapMode horizontal = WrapMode::Wrap, vertical = WrapMode::Wrap;
        float lineSpacing = 0, pixelsPerUnit = 0;
        bool richText = false, bestFit = false;
        int minSize = 0;
        Rect area;
        // Compares in place, so an unchanged text costs no copy of its strings.
        bool Matches(const Text& t, float ppu, const Rect& rect) const;
        void Take(const Text& t, float ppu, const Rect& rect);
    };
    // The preferred size keeps its own key: a fitter asks for it every frame.
    Vector2 CachedPreferredSize() const;

    mutable MeshKey meshKey_;
    mutable UiMesh mesh_;
    mutable MeshKey preferredKey_;
    mutable Vector2 preferred_{0, 0};
};

}  // namespace engine

#include "meta/texture_changer.h"

namespace meta {

// "_Texture" is the material's main texture.
void TextureChanger::Start() {
    if (mat)
        mat->mainTexture = texturte;
}

}  // namespace meta

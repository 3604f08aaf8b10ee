/*
 * Calls Request on each non-null portrait whenever the component is enabled.
 */
#include "meta/skin_portraits.h"

namespace meta {

void SkinPortraits::OnEnable() {
    for (const auto& portrait : portraits) {
        if (portrait)
            portrait->Request();
    }
}

}  // namespace meta

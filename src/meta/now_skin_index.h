// Which skin object is shown, on the object "NowSkinIndex" that outlives scene loads, and
// the one way of showing a skin that the list page, Base and the choose buttons share.
#pragma once

#include "engine/core/component.h"

namespace meta {

class NowSkinIndex : public engine::Component {
public:
    int NowIndex = 0;  // entry of SkinsListInfo::Skins now shown

    // The record, made on demand.
    static NowSkinIndex& Get();
};

// Shows skin `id` alone on "SkinsList", activates its effects and records it. False (and
// nothing changes) when there is no list or `id` is not one of its skins.
bool ShowSkinObject(int id);

}  // namespace meta

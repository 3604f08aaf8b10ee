/*
 * Checks a material's named colours and the split between shared materials and a renderer's own
 * copy. AddRenderer puts a given material into the single slot of a new renderer; the tests then
 * compare pointers to see whether a call shared the material or copied it. The rule under test is
 * that material() may copy and is meant for changes to one renderer, while sharedMaterial() just
 * reports what the slot holds.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;

class MaterialTest : public EngineTest {
protected:
    MeshRenderer& AddRenderer(std::shared_ptr<Material> material) {
        auto& r = engine::GameObject::Create("Piece").AddComponent<MeshRenderer>();
        r.sharedMaterials = {std::move(material)};
        return r;
    }
};

TEST_F(MaterialTest, NamedColoursHaveDefaultsAndCanBeAdded) {
    Material m;
    EXPECT_EQ(m.GetColor("_Color"), Color::White());
    EXPECT_EQ(m.GetColor("_SpecColor"), Color::Black());
    EXPECT_FALSE(m.HasProperty("_EmissionColor"));
    m.SetColor("_EmissionColor", Color::Red());
    EXPECT_TRUE(m.HasProperty("_EmissionColor"));
    m.SetColor("_Color", Color::Green());
    // color() and the "_Color" entry are the same value, so a write through one shows in the
    // other.
    EXPECT_EQ(m.color(), Color::Green());
}

TEST_F(MaterialTest, MaterialIsARenderersOwnCopyMadeOnce) {
    auto shared = std::make_shared<Material>();
    MeshRenderer& a = AddRenderer(shared);
    MeshRenderer& b = AddRenderer(shared);
    // The first call copies the shared material and puts the copy into this renderer's slot, which
    // is why sharedMaterial() returns the copy from then on.
    auto own = a.material();
    own->SetColor("_Color", Color::Red());

    EXPECT_NE(own, shared);
    EXPECT_EQ(a.material(), own);  // the same copy on every later call
    EXPECT_EQ(a.sharedMaterial(), own);
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(own->name, "Material (Instance)");
}

TEST_F(MaterialTest, ReassignedOrClonedRenderersCopyAgain) {
    auto first = std::make_shared<Material>();
    MeshRenderer& r = AddRenderer(first);
    // Called for its side effect: the renderer now holds a copy of the first material, which the
    // next assignment must displace.
    r.material();
    auto second = std::make_shared<Material>();
    r.SetSharedMaterial(second);
    EXPECT_NE(r.material(), second);  // a new copy of the new material, not the old copy

    auto& clone = *engine::Instantiate(r.gameObject()).GetComponent<MeshRenderer>();
    EXPECT_EQ(clone.sharedMaterial(), r.sharedMaterial());
    // The clone starts out pointing at the source's copy but does not own it, so its own first
    // call copies once more. Otherwise recolouring the clone would recolour the source.
    EXPECT_NE(clone.material(), r.sharedMaterial());
}

}  // namespace
}  // namespace spindrop::test

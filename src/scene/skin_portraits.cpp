/*
 * Turns the ball's skin list into one render texture per skin. For each skin the builder looks its
 * texture up by name or makes it, then poses a model with the same mesh and materials in front of
 * its own orthographic camera that draws into that texture. The textures are shared between calls
 * through the engine's resources, while each call with a skin list makes a new studio.
 */
#include "scene/skin_portraits.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "meta/skins_list_info.h"
#include "scene/tuning.h"

namespace scene {
namespace {

using engine::GameObject;

constexpr int kPortraitSize = 160;                 // pixels
constexpr engine::Vector3 kStudio{5000, 5000, 0};  // out of the main camera's sight
constexpr float kSpacing = 10;                     // world units between the models

engine::RenderTexture& PortraitTexture(int skin, engine::Color plain) {
    const std::string name = "SkinPortrait" + std::to_string(skin);
    // A texture found here comes back without a new Request, and `plain` is ignored.
    if (auto* existing = engine::Resources::Load<engine::RenderTexture>(name))
        return *existing;
    engine::RenderTexture& made =
        engine::RenderTexture::Create(name, kPortraitSize, kPortraitSize, plain);
    made.Request();
    return made;
}

// A copy of the skin's mesh and materials, and a camera drawing only it.
void Pose(GameObject& studio, const GameObject& skin, int k, engine::RenderTexture& target,
          float radius) {
    // The cameras share one layer, so only this spacing keeps a neighbour out of the picture: k =
    // 2 stands at x = 5020.
    const engine::Vector3 at = kStudio + engine::Vector3(kSpacing * float(k), 0, 0);
    GameObject& model = GameObject::Create("Model" + std::to_string(k), &studio.transform());
    model.layer = kPortraitLayer;
    model.transform().SetPosition(at);
    // The copy hangs under the studio, not the ball, so its local scale has to carry the skin's
    // whole world scale.
    model.transform().SetLocalScale(skin.transform().lossyScale());
    if (auto* filter = skin.GetComponent<engine::MeshFilter>())
        model.AddComponent<engine::MeshFilter>().sharedMesh = filter->sharedMesh;
    if (auto* renderer = skin.GetComponent<engine::MeshRenderer>())
        model.AddComponent<engine::MeshRenderer>().sharedMaterials = renderer->sharedMaterials;
    GameObject& eye = GameObject::Create("Camera" + std::to_string(k), &studio.transform());
    eye.transform().SetPosition(at + engine::Vector3(0, 0, -10));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    // Half the view's height, with 8% to spare: a skin at scale 1.816 has radius 0.7 * 1.816 =
    // 1.27, so the half height is 1.37 and the ball fills about 148 of the 160 pixels.
    camera.orthographicSize = radius * 1.08f;
    // Zero alpha leaves the area round the ball transparent in the UI.
    camera.backgroundColor = {0, 0, 0, 0};
    camera.cullingMask = 1 << kPortraitLayer;
    camera.targetTexture = &target;
}

engine::Color PlainColour(const GameObject& skin) {
    auto* renderer = skin.GetComponent<engine::MeshRenderer>();
    if (renderer && renderer->sharedMaterial())
        return renderer->sharedMaterial()->GetColor("_Color");
    return {0.6f, 0.6f, 0.6f, 1};
}

}  // namespace

std::vector<engine::Ref<engine::RenderTexture>> BuildSkinPortraits(game::mc& ball) {
    std::vector<engine::Ref<engine::RenderTexture>> portraits;
    engine::Transform* list = ball.transform().Find("SkinsList");
    auto* info = list ? list->gameObject().GetComponent<meta::SkinsListInfo>() : nullptr;
    // Without the list or its component the result is empty and no studio is made.
    if (!info)
        return portraits;
    GameObject& studio = GameObject::Create("SkinStudio");
    for (size_t k = 0; k < info->Skins.size(); ++k) {
        const GameObject* skin = info->Skins[k].get();
        if (!skin)
            continue;
        engine::RenderTexture& texture = PortraitTexture(int(k), PlainColour(*skin));
        // Takes the x scale for all axes, so the skins are expected to be scaled evenly.
        const float radius = tuning::kBallMeshRadius * skin->transform().lossyScale().x;
        Pose(studio, *skin, int(k), texture, radius);
        portraits.emplace_back(&texture);
    }
    return portraits;
}

}  // namespace scene

#include <algorithm>

#include "data/config.h"
#include "data/profile_keys.h"
#include "engine/anim/animator.h"
#include "engine/core/list_pool.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "game/new_add_core_text.h"
#include "game/new_add_nan_gua_reward.h"
#include "game/pooled_effects.h"
#include "game/saturating.h"
#include "meta/change_themes.h"
#include "meta/now_skin_index.h"
#include "meta/skins_list_info.h"
#include "meta/ui.h"

namespace game {

namespace Keys = data::ProfileKeys;

namespace {

void AddToCounter(const char* key) {
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
}

// The pieces of the layers breaking apart; never destroyed, as a task may end after the ball.
engine::ListPool<engine::Ref<engine::GameObject>>& PieceLists() {
    static auto* lists = new engine::ListPool<engine::Ref<engine::GameObject>>();
    return *lists;
}

bool TagIn(const engine::GameObject& go, std::initializer_list<const char*> tags) {
    return std::any_of(tags.begin(), tags.end(), [&](const char* t) { return go.CompareTag(t); });
}

// The world pose of a transform that broken pieces hang under (identity for none).
struct ParentSpace {
    const engine::Transform* parent = nullptr;
    bool known = false;
    engine::Matrix4x4 toWorld{1.0f};
    engine::Matrix4x4 fromWorld{1.0f};
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::Vector3 scale{1, 1, 1};

    void Of(const engine::Transform* p) {
        if (known && p == parent)
            return;
        parent = p;
        known = true;
        toWorld = p ? p->localToWorldMatrix() : engine::Matrix4x4(1.0f);
        fromWorld = p ? p->worldToLocalMatrix() : engine::Matrix4x4(1.0f);
        rotation = p ? p->rotation() : engine::Quaternion(1, 0, 0, 0);
        scale = p ? p->lossyScale() : engine::Vector3(1, 1, 1);
    }
};

}  // namespace

void mc::OnTriggerEnter(engine::Collider& other) {
    CollectTrigger(other);
}

void mc::CollectTrigger(engine::Collider& trigger) {
    engine::GameObject& go = trigger.gameObject();
    engine::Transform* parent = go.transform().parent();
    auto hideParent = [parent] {
        if (parent)
            parent->gameObject().SetActive(false);
    };
    if (go.CompareTag("Boost")) {
        Boost();
        hideParent();
    } else if (go.CompareTag("Flash")) {
        Flash();
        hideParent();
    } else if (go.CompareTag("crown")) {
        setPrefs("crown", SaturatingAdd(Base::currentCrown, 1));
        if (crown)
            crown->Play();
        OnPlayScenceEffect(5);
        hideParent();
    } else if (go.CompareTag("diamond")) {
        setPrefs("diamond", SaturatingAdd(Base::currentDiamond, 1));
        if (diamond)
            diamond->Play();
        OnPlayScenceEffect(4);
        hideParent();
    } else if (go.CompareTag("coin")) {
        setPrefs("coin", SaturatingAdd(Base::currentCoin, 1));
        if (gold)
            gold->Play();
        OnPlayScenceEffect(3);
        hideParent();
    } else if (go.CompareTag("pumpin")) {
        if (diamond)
            diamond->Play();
        hideParent();
        pumpin();
    }
}

void mc::StartBreakApart(engine::GameObject& layer, bool force) {
    StartCoroutine(BreakApart(engine::Ref<engine::GameObject>(layer), force));
}

void mc::destroyCurrent() {
    if (engine::GameObject* next = NextPlatform())
        StartBreakApart(*next, false);
}

engine::Task mc::BreakApart(engine::Ref<engine::GameObject> layer, bool force) {
    if (!layer || layer->CompareTag("Finish"))
        co_return;
    if (Base::gametype == 2)
        addDepth();
    if (auto* layerAnimator = layer->GetComponent<engine::Animator>())
        layerAnimator->SetEnabled(false);
    auto lease = PieceLists().Borrow();
    std::vector<engine::Ref<engine::GameObject>>& pieces = *lease;
    for (engine::Transform* child : layer->transform().children())
        pieces.emplace_back(&child->gameObject());
    for (const auto& piece : pieces) {
        if (!piece)
            continue;
        if (auto* collider = piece->GetComponent<engine::MeshCollider>())
            collider->SetEnabled(false);
        if (wPlatforms)
            piece->transform().SetParent(&wPlatforms->transform(), true);
    }
    const float ballX = transform().position().x;
    if (force) {
        for (const auto& piece : pieces) {
            if (!piece || !piece->activeSelf() ||
                !TagIn(*piece, {"coin", "crown", "diamond", "boost", "flash"}))
                continue;
            for (engine::Transform* sub : piece->transform().children()) {
                if (auto* box = sub->gameObject().GetComponent<engine::BoxCollider>()) {
                    CollectTrigger(*box);
                    sub->gameObject().SetActive(false);
                }
            }
        }
    }
    float t = 0, v = 0;
    while (t < 1) {
        const float dt = engine::Time::deltaTime();
        t += dt;
        v += dt * engine::Physics::gravity().y;
        // Worked out once a frame rather than per piece: the two spins, and the space of the
        // pieces' parent (they share one), so a piece costs no world matrix.
        const engine::Quaternion spinLeft = engine::Euler({45 * dt, 90 * dt, 20 * dt});
        const engine::Quaternion spinRight = engine::Euler({45 * dt, -90 * dt, 20 * dt});
        ParentSpace space;
        for (const auto& piece : pieces) {
            engine::GameObject* go = piece.get();
            const auto* filter = go ? go->GetComponent<engine::MeshFilter>() : nullptr;
            if (!filter)
                continue;
            engine::Transform& tr = go->transform();
            space.Of(tr.parent());
            const engine::Quaternion turn = space.rotation * tr.localRotation();
            const engine::Vector3 forward = turn * engine::Vector3(0, 0, 1);
            const engine::Vector3 at(space.toWorld * engine::Vector4(tr.localPosition(), 1.0f));
            const engine::Vector3 moved =
                at + engine::Vector3(forward.x * dt * 100, v * dt, forward.z * dt * 100);
            const engine::Mesh* mesh = filter->sharedMesh.get();
            const engine::Vector3 centre =
                mesh ? turn * (space.scale * tr.localScale() * mesh->bounds().center)
                     : engine::Vector3(0);
            tr.SetLocalPositionAndRotation(
                engine::Vector3(space.fromWorld * engine::Vector4(moved, 1.0f)),
                tr.localRotation() * (moved.x + centre.x < ballX ? spinLeft : spinRight));
        }
        co_await engine::NextFrame{};
    }
    for (const auto& piece : pieces) {
        if (piece)
            piece->SetActive(false);
    }
    // The effects under wEffM and wEffS are pooled: they go back once played.
    if (wPlatforms) {
        for (engine::Transform* child : wPlatforms->transform().children())
            engine::Destroy(child->gameObject(), 2.0f);
    }
    if (layer)
        layer->SetActive(false);
}

void mc::ForceDestroy(engine::Transform*, bool isBounce) {
    Base* base = Base::Instance();
    const int n = base ? int(base->platforms.size()) : 0;
    const int step = Base::currentLevel + 1;
    ++Base::forceCount;
    if (extraSplash)
        extraSplash->Play();
    score += scoreInRow;
    if (m_newAddCoreText)
        m_newAddCoreText->AddText(scoreInRow);
    engine::GameObject* next = NextPlatform();
    if (next) {
        if (psPickup && wEffS)
            PlayPooled(*psPickup, next->transform().position(), engine::Euler({-90, 0, 0}),
                       &wEffS->transform());
        const meta::Theme* theme = meta::ChangeThemes::m_chooseTheme();
        if (Base::gametype != 2 && mcMat && !(theme && theme->m_Panzi)) {
            for (engine::Transform* child : next->transform().children()) {
                // Pickup holders carry the lower-case tags, their triggers the capitalised.
                if (TagIn(child->gameObject(), {"Boost", "Flash", "boost", "flash", "pumpin"}))
                    continue;
                if (auto* renderer = child->gameObject().GetComponent<engine::MeshRenderer>())
                    renderer->sharedMaterials = {mcMat};
            }
        }
    }
    // The index moves on before the break-apart starts: a boost collected by that break
    // smashes from the platform after this one, so none is skipped.
    currentPlayformId = std::min(currentPlayformId + 1, std::max(0, n - 1));
    if (next)
        StartBreakApart(*next, true);
    if (isBounce) {
        PlaySplash();
        setUpvelocity = true;
    } else if (pass) {
        pass->pitch = 1.0f + 0.2f * float(scoreInRow) / float(step);
        pass->Play();
    }
}

void mc::Boost() {
    OnPlayScenceEffect(1);
    isInBoost = true;
    StartCoroutine(BoostRun());
    FlashDone();
    ToBatMan();
    AddToCounter(Keys::BoostCount);
}

engine::Task mc::BoostRun() {
    for (int k = 0; k < 5; ++k) {
        scoreInRow += Base::currentLevel + 1;
        ForceDestroy(nullptr, false);
        co_await engine::WaitForSecondsRealtime{0.15f};
    }
    isInBoost = false;
}

void mc::Flash() {
    ToDracula();
    if (engine::GameObject* next = NextPlatform())
        StartBreakApart(*next, false);
    OnPlayScenceEffect(2);
    flashTime = 3.6f;
    if (engine::Rigidbody* rb = body())
        rb->SetDrag(6.2f);
    if (psFlash)
        psFlash->SetActive(true);
    isInBoost = false;
    AddToCounter(Keys::FlashCount);
}

void mc::FlashDone() {
    flashTime = 0;
    if (engine::Rigidbody* rb = body())
        rb->SetDrag(BaseDrag());
    if (psFlash)
        psFlash->SetActive(false);
}

namespace {

// The bat form belongs to skin 7 as shown, whatever a past trial left in the profile.
meta::SkinsListInfo* BatSkins() {
    if (meta::NowSkinIndex::Get().NowIndex != 7)
        return nullptr;
    engine::GameObject* list = engine::GameObject::Find("SkinsList");
    auto* info = list ? list->GetComponent<meta::SkinsListInfo>() : nullptr;
    return info && info->Skins.size() > 7 ? info : nullptr;
}

}  // namespace

void mc::ToBatMan() {
    meta::SkinsListInfo* info = BatSkins();
    if (!info || isBat)
        return;
    if (wBatEffect)
        wBatEffect->Play();
    isBat = true;
    meta::SetShown(info->Batman, true);
    meta::SetShown(info->Skins[7], false);
}

void mc::ToDracula() {
    meta::SkinsListInfo* info = BatSkins();
    if (!info || !isBat)
        return;
    isBat = false;
    meta::SetShown(info->Batman, false);
    meta::SetShown(info->Skins[7], true);
}

void mc::pumpin() {
    AddToCounter(Keys::GotPumpinCount);
    data::CSV& table = data::Config::Instance().pumpindata();
    int sum = 0;
    for (int row = 1; row <= table.length; ++row)
        sum += table.getInt(row, "rate");
    const int r = engine::Random::Range(0, sum);
    int chosen = 0, running = 0;
    for (int row = 1; row <= table.length; ++row) {
        running += table.getInt(row, "rate");
        if (running >= r) {
            chosen = row;
            break;
        }
    }
    auto strip = [this](const char* icon) {
        if (m_newAddNanGuaReward)
            m_newAddNanGuaReward->Add(icon);
    };
    switch (chosen) {
        case 2:
            Boost();
            strip("boost");
            return;
        case 3:
            Flash();
            strip("flash");
            return;
        case 4:
            Base::AddUserSprite(1, false);
            if (meta::UI* ui = meta::UI::Instance())
                ui->updateDataCurrency();
            picMove("spirit");
            return;
        case 6:
            if (!Base::hasGotSkin(6)) {
                ShowSkinTip(6, 9, "frank");
                return;
            }
            [[fallthrough]];
        case 7:
            if (!Base::hasGotSkin(7)) {
                ShowSkinTip(7, 66, "vampire");
                return;
            }
            PlayFireworks();
            return;
        default:
            PlayFireworks();
    }
}

void mc::PlayFireworks() {
    if (wFireworks)
        wFireworks->Play();
    if (fireworks)
        fireworks->Play();
    if (m_newAddNanGuaReward)
        m_newAddNanGuaReward->Add("lihua");
}

void mc::ShowSkinTip(int id, int need, const char* icon) {
    getSkinMarerial(id);
    if (m_newAddNanGuaReward)
        m_newAddNanGuaReward->Add(icon);
    meta::UI* ui = meta::UI::Instance();
    if (!ui)
        return;
    if (ui->skinText) {
        ui->skinText->text =
            Localized("GETMETIP", std::to_string(need - Base::skinMaterial[size_t(id)]));
    }
    if (ui->skinIcon && size_t(id + 1) < ui->icons.size())
        ui->skinIcon->sprite = ui->icons[size_t(id + 1)];
    meta::SetShown(ui->skinTip, true);
    ui->skinTipTime = 2.6f;
}

void mc::getSkinMarerial(int id) {
    if (id < 0 || id >= int(Base::strSkin.size()) || Base::strSkin[size_t(id)] != '0')
        return;
    Base::setMaterialData(id, 1);
    const int unlocked = checkSkin();
    meta::UI* ui = meta::UI::Instance();
    if (unlocked < 0 || !ui)
        return;
    ui->MessageBoxYes_No(
        Localized("GETSKIN"), "",
        [unlocked] {
            Base::UISetSkin(unlocked);
            if (meta::UI* box = meta::UI::Instance())
                box->CloseMessageBox(0);
        },
        [] {
            if (meta::UI* box = meta::UI::Instance())
                box->CloseMessageBox(0);
        },
        -1);
}

}  // namespace game

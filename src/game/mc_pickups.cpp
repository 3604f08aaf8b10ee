/*
 * Collects pickups and smashes platforms, two jobs that feed each other. A touched trigger goes to
 * CollectTrigger, which may start Boost; BoostRun calls ForceDestroy for each smash, and that
 * starts a forced BreakApart, which hands the layer's own pickups back to CollectTrigger.
 * BreakApart runs as a task over many frames, so several layers can be in pieces at once, and
 * currentPlayformId must have moved on before a forced break begins. Pumpkins draw a random reward
 * that can lead into the same boost or flash, or add skin material.
 */
#include <algorithm>
#include <memory>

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

// A counter not saved yet starts from 0.
void AddToCounter(const char* key) {
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
}

// A piece of a layer breaking apart, with what its flight reads of it each frame looked up
// once: its components do not change while it flies.
struct BrokenPiece {
    // A Ref, because the object may be destroyed between two frames of the flight.
    engine::Ref<engine::GameObject> object;
    bool flies = false;                        // it has a mesh filter, so it is moved
    std::shared_ptr<const engine::Mesh> mesh;  // the filter's, whose centre decides its spin
};

// The pieces of the layers breaking apart; never destroyed, as a task may end after the ball.
engine::ListPool<BrokenPiece>& PieceLists() {
    static auto* lists = new engine::ListPool<BrokenPiece>();
    return *lists;
}

bool TagIn(const engine::GameObject& go, std::initializer_list<const char*> tags) {
    return std::any_of(tags.begin(), tags.end(), [&](const char* t) { return go.CompareTag(t); });
}

// The world pose of a transform that broken pieces hang under (identity for none), in the
// forms a piece's flight reads: the world x of a local point, and a world step in local terms.
struct ParentSpace {
    const engine::Transform* parent = nullptr;
    bool known = false;
    engine::Vector4 worldXRow{1, 0, 0, 0};
    glm::mat3 fromWorld{1.0f};
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::Vector3 scale{1, 1, 1};

    // Recomputes only when the parent changes. known tells "no parent" apart from "nothing worked
    // out yet", since both leave parent null. The flight loop makes a new ParentSpace each frame,
    // so a parent that moves is picked up.
    void Of(const engine::Transform* p) {
        if (known && p == parent)
            return;
        parent = p;
        known = true;
        const engine::Matrix4x4 toWorld = p ? p->localToWorldMatrix() : engine::Matrix4x4(1.0f);
        // Matrices are indexed by column first, so the x row is gathered across the four columns.
        // Its dot product with (x, y, z, 1) is the world x of that local point.
        worldXRow = engine::Vector4(toWorld[0][0], toWorld[1][0], toWorld[2][0], toWorld[3][0]);
        // Cutting down to 3x3 drops the translation, which must not act on a step, as a step is a
        // direction and not a point.
        fromWorld = p ? glm::mat3(p->worldToLocalMatrix()) : glm::mat3(1.0f);
        rotation = p ? p->rotation() : engine::Quaternion(1, 0, 0, 0);
        scale = p ? p->lossyScale() : engine::Vector3(1, 1, 1);
    }
};

// The x and z of q * (0, 0, 1), and the x of q * v: the parts of a full rotation of a vector
// that a flying piece needs.
engine::Vector2 ForwardXZ(const engine::Quaternion& q) {
    // Holds for unit quaternions. A quarter turn about y has w = y = 0.7071, which gives x = 2 *
    // 0.5 = 1 and z = 1 - 2 * 0.5 = 0: forward now points along x.
    return {2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y)};
}

float RotatedX(const engine::Quaternion& q, const engine::Vector3& v) {
    // This is the first row of the rotation matrix multiplied by v.
    return (1 - 2 * (q.y * q.y + q.z * q.z)) * v.x + 2 * (q.x * q.y - q.w * q.z) * v.y +
           2 * (q.x * q.z + q.w * q.y) * v.z;
}

}  // namespace

void mc::OnTriggerEnter(engine::Collider& other) {
    CollectTrigger(other);
}

// Reached both from a real touch and from a forced break. The tag is on the trigger while the
// visible pickup is its parent, so it is the parent that gets hidden; a tag not listed here does
// nothing.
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
        // Saturating, so a full counter stays at its limit instead of wrapping round.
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

// An unforced break: the layer's pickups are not collected, and neither the score nor the platform
// index changes here.
void mc::destroyCurrent() {
    if (engine::GameObject* next = NextPlatform())
        StartBreakApart(*next, false);
}

// Throws the layer's children outwards for about a second, then hides them and the layer. A
// missing layer, or one tagged Finish, is left alone. With force set, pickups on the layer are
// collected as well.
engine::Task mc::BreakApart(engine::Ref<engine::GameObject> layer, bool force) {
    if (!layer || layer->CompareTag("Finish"))
        co_return;
    if (Base::gametype == 2)
        addDepth();
    // A running animator could write over the transforms that the flight sets below.
    if (auto* layerAnimator = layer->GetComponent<engine::Animator>())
        layerAnimator->SetEnabled(false);
    // Breaks overlap, and a pickup collected below can start another one, so each task borrows a
    // list of its own.
    auto lease = PieceLists().Borrow();
    std::vector<BrokenPiece>& pieces = *lease;
    // The children are listed before the next loop reparents them, because SetParent changes the
    // very collection being walked here.
    for (engine::Transform* child : layer->transform().children())
        pieces.push_back({engine::Ref<engine::GameObject>(&child->gameObject())});
    for (BrokenPiece& piece : pieces) {
        if (!piece.object)
            continue;
        engine::GameObject& go = *piece.object;
        // Without its collider a flying piece can no longer stop the ball.
        if (auto* collider = go.GetComponent<engine::MeshCollider>())
            collider->SetEnabled(false);
        // The world pose is kept, so nothing jumps. Under wPlatforms the pieces no longer depend
        // on the layer staying active.
        if (wPlatforms)
            go.transform().SetParent(&wPlatforms->transform(), true);
        // Pieces without a mesh filter stay where they are, but are still hidden at the end with
        // the others.
        if (const auto* filter = go.GetComponent<engine::MeshFilter>()) {
            piece.flies = true;
            piece.mesh = filter->sharedMesh;
        }
    }
    // Taken once, so the line between left and right spin stays where the ball was when the layer
    // broke.
    const float ballX = transform().position().x;
    if (force) {
        // Pickup holders carry lower-case tags and their children the trigger boxes. An inactive
        // holder has been collected already and is passed over, so it does not pay twice.
        for (const BrokenPiece& piece : pieces) {
            const engine::GameObject* go = piece.object.get();
            if (!go || !go->activeSelf() ||
                !TagIn(*go, {"coin", "crown", "diamond", "boost", "flash"}))
                continue;
            for (engine::Transform* sub : go->transform().children()) {
                if (auto* box = sub->gameObject().GetComponent<engine::BoxCollider>()) {
                    CollectTrigger(*box);
                    sub->gameObject().SetActive(false);
                }
            }
        }
    }
    float t = 0, v = 0;
    // v gains speed before it is used: with gravity.y at -10 and frames of 0.02 s, the first frame
    // falls 0.2 * 0.02 = 0.004 units and the second 0.008.
    while (t < 1) {
        const float dt = engine::Time::deltaTime();
        t += dt;
        v += dt * engine::Physics::gravity().y;
        // Worked out once a frame rather than per piece: the two spins, and the space of the
        // pieces' parent (they share one), so a piece costs no world matrix.
        const engine::Quaternion spinLeft = engine::Euler({45 * dt, 90 * dt, 20 * dt});
        const engine::Quaternion spinRight = engine::Euler({45 * dt, -90 * dt, 20 * dt});
        ParentSpace space;
        for (const BrokenPiece& piece : pieces) {
            engine::GameObject* go = piece.flies ? piece.object.get() : nullptr;
            if (!go)
                continue;
            engine::Transform& tr = go->transform();
            space.Of(tr.parent());
            const engine::Vector3 local = tr.localPosition();
            // Parent and local rotation combined give the world rotation, without asking the piece
            // for its world matrix.
            const engine::Quaternion turn = space.rotation * tr.localRotation();
            const engine::Vector2 forward = ForwardXZ(turn);
            // A world step: 100 units a second along the piece's own forward direction, flattened
            // to x and z, plus the fall. As the piece spins, its forward direction turns and the
            // path bends with it.
            const engine::Vector3 step(forward.x * dt * 100, v * dt, forward.y * dt * 100);
            const float movedX = glm::dot(space.worldXRow, engine::Vector4(local, 1.0f)) + step.x;
            // The pivot need not lie in the middle of the mesh, so the offset to the bounds'
            // centre is added before comparing with the ball. With no mesh, the pivot alone
            // decides.
            const float centreX =
                piece.mesh
                    ? RotatedX(turn, space.scale * tr.localScale() * piece.mesh->bounds().center)
                    : 0.0f;
            // The step is turned into the parent's space because the position written here is
            // local.
            tr.SetLocalPositionAndRotation(
                local + space.fromWorld * step,
                tr.localRotation() * (movedX + centreX < ballX ? spinLeft : spinRight));
        }
        co_await engine::NextFrame{};
    }
    for (const BrokenPiece& piece : pieces) {
        if (piece.object)
            piece.object->SetActive(false);
    }
    // The effects under wEffM and wEffS are pooled: they go back once played.
    if (wPlatforms) {
        // This takes in all children of wPlatforms, including pieces of a later layer still in
        // flight. The 2 second delay is longer than their flight of about 1 second.
        for (engine::Transform* child : wPlatforms->transform().children())
            engine::Destroy(child->gameObject(), 2.0f);
    }
    // Checked again, since the layer may have been destroyed during the waits.
    if (layer)
        layer->SetActive(false);
}

// Scores the current row, breaks the next platform by force and moves the index on. isBounce
// chooses how it ends: a splash and an upward push, or the passing sound.
void mc::ForceDestroy(engine::Transform*, bool isBounce) {
    Base* base = Base::Instance();
    // Without a Base, n is 0 and the clamp further down sets the index to 0.
    const int n = base ? int(base->platforms.size()) : 0;
    const int step = Base::currentLevel + 1;
    ++Base::forceCount;
    if (extraSplash)
        extraSplash->Play();
    score += scoreInRow;
    if (m_newAddCoreText)
        m_newAddCoreText->AddText(scoreInRow);
    // Fetched before the index moves on, so the effect, the recolouring and the break all act on
    // the same platform.
    engine::GameObject* next = NextPlatform();
    if (next) {
        if (psPickup && wEffS)
            PlayPooled(*psPickup, next->transform().position(), engine::Euler({-90, 0, 0}),
                       &wEffS->transform());
        const meta::Theme* theme = meta::ChangeThemes::m_chooseTheme();
        // The platform takes on the ball's material before it breaks, except in game type 2 or
        // with an m_Panzi theme.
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
        // BoostRun adds step points per platform, so scoreInRow / step is the length of the row:
        // at level index 4, 15 points are 3 platforms and the pitch is 1.6.
        pass->pitch = 1.0f + 0.2f * float(scoreInRow) / float(step);
        pass->Play();
    }
}

// Boost and flash replace one another: this ends a running flash, and Flash clears isInBoost.
void mc::Boost() {
    OnPlayScenceEffect(1);
    isInBoost = true;
    StartCoroutine(BoostRun());
    FlashDone();
    ToBatMan();
    AddToCounter(Keys::BoostCount);
}

engine::Task mc::BoostRun() {
    // Five smashes 0.15 s apart in real time, so a changed time scale does not stretch them. From
    // an empty row at level index 0, with nothing else changing the row, they score 1 + 2 + 3 + 4
    // + 5 = 15.
    for (int k = 0; k < 5; ++k) {
        scoreInRow += Base::currentLevel + 1;
        ForceDestroy(nullptr, false);
        co_await engine::WaitForSecondsRealtime{0.15f};
    }
    isInBoost = false;
}

// Breaks one platform without scoring it, then slows the fall through higher drag. FlashDone
// restores BaseDrag and hides psFlash.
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
    // The size check is what lets ToBatMan and ToDracula index Skins[7] directly.
    return info && info->Skins.size() > 7 ? info : nullptr;
}

}  // namespace

// A second boost while already a bat changes nothing and does not replay the effect.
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

// Called on every death, win and flash, so it has to do nothing when the ball is not a bat.
void mc::ToDracula() {
    meta::SkinsListInfo* info = BatSkins();
    if (!info || !isBat)
        return;
    isBat = false;
    meta::SetShown(info->Batman, false);
    meta::SetShown(info->Skins[7], true);
}

// A weighted draw over the table's rate column. With rates 10, 30 and 60 the sum is 100; for r =
// 25 the running total goes 10, then 40, and row 2 is chosen. An empty table leaves chosen at 0,
// which ends in fireworks.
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
            // Material is given only for a skin still missing: an owned skin 6 passes the draw on
            // to skin 7, and with both owned it becomes fireworks.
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

// need is the full amount the skin takes. The new material is credited first, so with need 9 and 4
// now collected the tip says 5 are left.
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

// Only a skin whose character in strSkin is '0' takes material; other characters and ids beyond
// the string are ignored.
void mc::getSkinMarerial(int id) {
    if (id < 0 || id >= int(Base::strSkin.size()) || Base::strSkin[size_t(id)] != '0')
        return;
    Base::setMaterialData(id, 1);
    // checkSkin walks the whole table, so the skin it grants may differ from id; the dialog uses
    // the returned one.
    const int unlocked = checkSkin();
    meta::UI* ui = meta::UI::Instance();
    if (unlocked < 0 || !ui)
        return;
    // This can open in the middle of a run, so unlike the dialog in Win neither answer calls Next.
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

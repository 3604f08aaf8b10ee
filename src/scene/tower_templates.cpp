#include "scene/tower_templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"
#include "scene/tuning.h"

namespace scene {
namespace {

using namespace tuning;

// One ring's layout: which sectors are missing, deadly or plain.
enum class Sector { Gap, Plain, Deadly };

// Every ring has its gap at sector 0 onwards, so where a ball that fell through one ring
// lands on the next follows from the build's turn between them (the grade's angle step):
// deadly pieces sit where that landing cannot reach, and only grades 3 and 6 put one
// right beside the gap, where a hasty aim meets it.
struct GradeShape {
    int sectors, gap;
    std::array<int, 3> deadly;  // sectors after the gap's end (negative: before its start); 0 none
};

constexpr GradeShape kShapes[6] = {
    {12, 3, {0, 0, 0}}, {12, 2, {5, 0, 0}},  {12, 2, {-1, 5, 0}},
    {16, 2, {2, 0, 0}}, {16, 2, {2, -2, 0}}, {14, 2, {-1, 2, 0}},
};

// The second template of a pool is the first one mirrored.
std::vector<Sector> Layout(const GradeShape& shape, int variant) {
    std::vector<Sector> ring(size_t(shape.sectors), Sector::Plain);
    for (int k = 0; k < shape.gap; ++k)
        ring[size_t(k)] = Sector::Gap;
    for (int offset : shape.deadly) {
        if (offset == 0)
            continue;
        if (variant == 1)
            offset = -offset;
        const int at = offset > 0 ? shape.gap - 1 + offset : offset;
        ring[size_t((at + shape.sectors) % shape.sectors)] = Sector::Deadly;
    }
    return ring;
}

const std::shared_ptr<engine::Mesh>& SectorMesh(int sectors) {
    static std::map<int, std::shared_ptr<engine::Mesh>> meshes;
    auto& mesh = meshes[sectors];
    if (!mesh) {
        const float sweep = 360.0f / float(sectors);
        mesh =
            engine::MeshGen::RingSector(kRingInner, kRingOuter, kRingThickness, -sweep / 2, sweep);
    }
    return mesh;
}

// Sits on the piece's top along its outer rim, wide enough to read at the smallest screen.
void AddEdgeBand(engine::GameObject& piece, int sectors, const Look& look) {
    static std::map<int, std::shared_ptr<engine::Mesh>> meshes;
    auto& mesh = meshes[sectors];
    if (!mesh) {
        const float sweep = 360.0f / float(sectors);
        mesh = engine::MeshGen::RingSector(kRingOuter - kEdgeBandWidth, kRingOuter + 0.05f,
                                           kEdgeBandHeight, -sweep / 2, sweep);
    }
    engine::GameObject& band = engine::GameObject::Create("EdgeBand", &piece.transform());
    band.transform().SetLocalPosition({0, kEdgeBandHeight - 0.04f, 0});
    band.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
    band.AddComponent<engine::MeshRenderer>().SetSharedMaterial(look.deadlyEdge);
}

engine::GameObject& AddPiece(engine::GameObject& platform, int sectors, int index, const char* tag,
                             const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& piece =
        engine::GameObject::Create(std::string(tag) + std::to_string(index), &platform.transform());
    piece.SetTag(tag);
    piece.transform().SetLocalEulerAngles({0, 360.0f / float(sectors) * float(index), 0});
    const auto& mesh = SectorMesh(sectors);
    piece.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
    piece.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    piece.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
    return piece;
}

// A pickup: a visible holder tagged `holderTag` with a trigger child tagged `triggerTag`.
engine::GameObject& Pickup(engine::Transform* parent, const char* name, const char* holderTag,
                           const char* triggerTag, const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& holder = parent ? engine::GameObject::Create(name, parent)
                                        : engine::GameObject::CreateTemplate(name);
    holder.SetTag(holderTag);
    holder.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
    holder.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    engine::GameObject& trigger = engine::GameObject::Create("Trigger", &holder.transform());
    trigger.SetTag(triggerTag);
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    box.SetSize({2.6f, 2.6f, 2.6f});
    box.SetIsTrigger(true);
    return holder;
}

// The boost: a double chevron pointing down, in two crossed planes so it reads from every
// side, never as a second ball.
engine::GameObject& BoostPickup(const Look& look) {
    static const auto arm = engine::MeshGen::Box({0.45f, 1.5f, 0.45f}, "BoostArm");
    // The holder wears the hub where the crossed chevrons meet.
    static const auto hub = engine::MeshGen::Box({0.5f, 0.5f, 0.5f}, "BoostHub");
    engine::GameObject& boost = Pickup(nullptr, "BoostPickup", "boost", "Boost", hub, look.pickup);
    const struct {
        float x, y, tilt;  // degrees about the plane's normal: +45 leans the top outward left
    } arms[] = {{-0.5f, 0.6f, 45}, {0.5f, 0.6f, -45}, {-0.5f, -0.45f, 45}, {0.5f, -0.45f, -45}};
    for (const float plane : {0.0f, 90.0f}) {
        engine::GameObject& side = engine::GameObject::Create("Chevrons", &boost.transform());
        side.transform().SetLocalEulerAngles({0, plane, 0});
        for (const auto& a : arms) {
            engine::GameObject& piece = engine::GameObject::Create("Arm", &side.transform());
            piece.AddComponent<engine::MeshFilter>().sharedMesh = arm;
            piece.AddComponent<engine::MeshRenderer>().SetSharedMaterial(look.pickup);
            piece.transform().SetLocalPosition({a.x, a.y, 0});
            piece.transform().SetLocalEulerAngles({0, 0, a.tilt});
        }
    }
    return boost;
}

// A coin or crown over the gap, on the circle the ball falls along: what falls through
// collects it.
void AddGapPickup(engine::GameObject& platform, float angleDegrees, bool crown, const Look& look) {
    static const auto coinMesh = engine::MeshGen::Cylinder(0.7f, 0.25f, 16);
    // Five-sided and taller, so a crown never reads as a coin.
    static const auto crownMesh = engine::MeshGen::Cylinder(0.8f, 0.9f, 5);
    const char* tag = crown ? "crown" : "coin";
    engine::GameObject& pickup =
        Pickup(&platform.transform(), crown ? "Crown" : "Coin", tag, tag,
               crown ? crownMesh : coinMesh, crown ? look.crown : look.coin);
    const float radians = angleDegrees * 3.1415927f / 180.0f;
    const float radius = -kBallStart.z;
    pickup.transform().SetLocalPosition(
        {std::sin(radians) * radius, 2.2f, std::cos(radians) * radius});
    if (!crown)
        pickup.transform().SetLocalEulerAngles({90, 0, 0});
}

// A decoration standing on the ring's outer edge; the level type decides which stay.
void AddDecoration(engine::GameObject& platform, const char* name, const char* tag,
                   const std::shared_ptr<engine::Mesh>& mesh, float angleDegrees,
                   const Look& look) {
    engine::GameObject& go = engine::GameObject::Create(name, &platform.transform());
    go.SetTag(tag);
    const float radians = angleDegrees * 3.1415927f / 180.0f;
    const float height = mesh->bounds().extents.y;
    go.transform().SetLocalPosition(
        {std::sin(radians) * (kRingOuter - 0.4f), height, std::cos(radians) * (kRingOuter - 0.4f)});
    go.transform().SetLocalEulerAngles({0, angleDegrees, 0});
    go.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(look.decoration);
}

void AddWall(engine::GameObject& platform, float angleDegrees, const Look& look) {
    static const auto mesh = engine::MeshGen::Box({1.6f, 2.4f, 0.5f});
    AddDecoration(platform, "Wall", "wall", mesh, angleDegrees, look);
}

// Low rails along the edge of a plain sector.
void AddFence(engine::GameObject& platform, float angleDegrees, const Look& look) {
    static const auto mesh = engine::MeshGen::Box({2.4f, 0.8f, 0.2f});
    AddDecoration(platform, "Fence", "fence", mesh, angleDegrees, look);
}

engine::GameObject& Ring(engine::GameObject& platform, const std::vector<Sector>& ring,
                         const Look& look) {
    const int sectors = int(ring.size());
    for (int i = 0; i < sectors; ++i) {
        if (ring[size_t(i)] == Sector::Plain)
            AddPiece(platform, sectors, i, "Untagged", look.platform);
        else if (ring[size_t(i)] == Sector::Deadly)
            AddEdgeBand(AddPiece(platform, sectors, i, "Fail", look.deadly), sectors, look);
    }
    return platform;
}

engine::GameObject& PlatformTemplate(int grade, int variant, const Look& look) {
    const GradeShape& shape = kShapes[grade - 1];
    const std::vector<Sector> ring = Layout(shape, variant);
    engine::GameObject& platform = engine::GameObject::CreateTemplate(
        "Grade" + std::to_string(grade) + "_" + std::to_string(variant));
    Ring(platform, ring, look);
    const float sweep = 360.0f / float(shape.sectors);
    // The hardest pool's third ring pays a crown; every other ring a coin.
    AddGapPickup(platform, sweep * float(shape.gap - 1) / 2, grade == 6 && variant == 2, look);
    if (variant == 2 && grade >= 3)
        AddWall(platform, sweep * float(shape.sectors / 2), look);
    if (variant == 0 && grade >= 2) {
        const auto plain = std::find(ring.begin(), ring.end(), Sector::Plain) - ring.begin();
        AddFence(platform, sweep * float(plain), look);
    }
    return platform;
}

}  // namespace

TowerTemplates BuildTowerTemplates(const Look& look) {
    TowerTemplates t;
    for (int grade = 1; grade <= 6; ++grade) {
        for (int variant = 0; variant < kTemplatesPerPool; ++variant)
            t.pools[grade - 1].emplace_back(&PlatformTemplate(grade, variant, look));
    }
    engine::GameObject& finish = engine::GameObject::CreateTemplate("Finish");
    finish.SetTag("Finish");
    for (int i = 0; i < 12; ++i)
        AddPiece(finish, 12, i, "Finish", look.finish);
    t.finish = &finish;

    static const auto orb = engine::MeshGen::Sphere(0.9f, 10, 16);
    t.boost = &BoostPickup(look);
    // A gem, not a sphere: nothing but the ball is round.
    static const auto gem = engine::MeshGen::Sphere(1.0f, 2, 4);
    t.flash = &Pickup(nullptr, "FlashPickup", "flash", "Flash", gem, look.coin);
    t.pumpin = &Pickup(nullptr, "PumpkinPickup", "pumpin", "pumpin", orb, look.finish);

    engine::GameObject& pole = engine::GameObject::CreateTemplate("PoleSegment");
    pole.AddComponent<engine::MeshFilter>().sharedMesh =
        engine::MeshGen::Cylinder(kPoleRadius, 15.0f, 32);
    pole.AddComponent<engine::MeshRenderer>().SetSharedMaterial(look.pole);
    t.poleSegment = &pole;
    return t;
}

engine::GameObject& BuildFirstPlatform(const Look& look, engine::Transform& parent) {
    engine::GameObject& platform = engine::GameObject::Create("FirstPlatform", &parent);
    platform.transform().SetLocalPosition({0, kFirstPlatformY, 0});
    std::vector<Sector> ring(12, Sector::Plain);
    ring[11] = ring[0] = ring[1] = Sector::Gap;  // round +Z, opposite the ball
    return Ring(platform, ring, look);
}

}  // namespace scene

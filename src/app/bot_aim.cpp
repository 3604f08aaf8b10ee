/*
 * Finds the angle the bot turns towards: it marks on a ring of kAimAngles steps what a platform's
 * pieces cover and takes the middle of the widest uncovered run. GapCentre drives this through
 * Current, Read, Unchanged, Cover and WidestGap, in that order. The ring and the state it was
 * drawn from stay in the reader between calls, so a still platform skips the redraw. PlatformGrade
 * stands apart and looks a platform up by name.
 */
#include "app/bot_aim.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"
#include "game/base.h"

namespace app {
namespace {

constexpr int kStep = kAimStep;
constexpr int kAngles = kAimAngles;

// Half the angle a ring piece spans, from its mesh (pieces are centred on their +Z).
float HalfSweep(const engine::Mesh& mesh) {
    static std::map<const engine::Mesh*, float> cache;
    // A platform's pieces mostly share one mesh: the last answer saves the search.
    static const engine::Mesh* lastMesh = nullptr;
    static float lastSweep = 0;
    if (&mesh == lastMesh)
        return lastSweep;
    auto [it, added] = cache.try_emplace(&mesh, 0.0f);
    // The vertex farthest from +Z sets the answer: one at x = 1, z = 1 lies 45 degrees off, so a
    // piece from -45 to 45 gives 45.
    if (added) {
        for (const engine::Vector3& v : mesh.vertices())
            it->second = std::max(it->second, std::fabs(std::atan2(v.x, v.z)) * kRadToDeg);
    }
    lastMesh = &mesh;
    lastSweep = it->second;
    return lastSweep;
}

// Bit for bit: a zero's sign decides an angle of 180 against -180.
bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Example: centre 10 and reach 16 scan j from -3 to 10 and mark 354 to 24 degrees, across zero.
void MarkCovered(bool (&covered)[kAngles], float centre, float reach) {
    // Only the angles near the piece can be within reach: the same test, on far fewer.
    int first = 0;
    int last = kAngles - 1;
    // A reach near the half circle keeps the full range, as the window could otherwise run over
    // the same angles twice. The extra step at both ends leaves rounding to the exact test below.
    if (reach + kStep < 180) {
        first = int(std::floor((centre - reach) / kStep)) - 1;
        last = int(std::ceil((centre + reach) / kStep)) + 1;
    }
    for (int j = first; j <= last; ++j) {
        const int k = (j % kAngles + kAngles) % kAngles;
        if (std::fabs(Wrap(float(k * kStep) - centre)) <= reach)
            covered[k] = true;
    }
}

// The centre of the widest run of uncovered angles, the nearer to the ball on a tie.
std::optional<float> WidestGap(const bool (&covered)[kAngles], float ballAngle) {
    int bestLength = 0;
    float bestCentre = 0;
    const int n = kAngles;
    // A run is entered at its first uncovered angle, so one that crosses zero is measured whole.
    // With nothing covered no run has a start, and the answer is nullopt as for a full ring.
    for (int start = 0; start < n; ++start) {
        if (covered[start] || !covered[(start + n - 1) % n])
            continue;
        int length = 0;
        while (length < n && !covered[(start + length) % n])
            ++length;
        // Can reach 360 and more: a run of 5 from index 118 has its middle at 354 + 6 = 360, which
        // Wrap brings back where angles are compared.
        const float centre = float(start * kStep) + float((length - 1) * kStep) / 2;
        if (length > bestLength ||
            (length == bestLength &&
             std::fabs(Wrap(centre - ballAngle)) < std::fabs(Wrap(bestCentre - ballAngle)))) {
            bestLength = length;
            bestCentre = centre;
        }
    }
    if (bestLength == 0)
        return std::nullopt;
    return bestCentre;
}

}  // namespace

float Wrap(float degrees) {
    while (degrees > 180)
        degrees -= 360;
    while (degrees < -180)
        degrees += 360;
    return degrees;
}

// Compares ids in child order before any stored pointer is used, so a piece that left, came or
// changed places makes the list stale.
bool GapReader::Current(const engine::GameObject& platform) const {
    const std::vector<engine::Transform*>& children = platform.transform().children();
    if (platform.GetInstanceID() != platform_ || children.size() != pieces_.size())
        return false;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->GetInstanceID() != pieces_[i].id)
            return false;
    }
    return true;
}

// The new records start with no mesh and not counted, so Unchanged must run on them before Cover
// uses them.
void GapReader::Read(const engine::GameObject& platform) {
    platform_ = platform.GetInstanceID();
    pieces_.clear();
    for (engine::Transform* child : platform.transform().children()) {
        const engine::GameObject& object = child->gameObject();
        Piece& piece = pieces_.emplace_back();
        piece.id = child->GetInstanceID();
        piece.object = &object;
        piece.collider = object.GetComponent<engine::MeshCollider>();
        piece.filter = object.GetComponent<engine::MeshFilter>();
    }
}

bool GapReader::Unchanged(Piece& piece, const engine::Transform& child, bool deadlyLooksSafe) {
    const bool counts = piece.object->activeInHierarchy() &&
                        !(deadlyLooksSafe && piece.object->CompareTag("Fail")) && piece.collider &&
                        piece.collider->enabled() && piece.filter && piece.filter->sharedMesh;
    bool same = counts == piece.counted;
    // The reach is measured again when the mesh is swapped, with one degree added to keep a gap's
    // edges clear of the piece.
    if (counts && piece.filter->sharedMesh.get() != piece.mesh) {
        piece.mesh = piece.filter->sharedMesh.get();
        piece.reach = HalfSweep(*piece.mesh) + 1;
        same = false;
    }
    const engine::Quaternion local = child.localRotation();
    same = same && (!counts || SameBits(local, piece.local));
    piece.counted = counts;
    piece.local = local;
    return same;
}

void GapReader::Cover(const engine::Quaternion& platformRotation) {
    std::fill(std::begin(covered_), std::end(covered_), false);
    for (const Piece& piece : pieces_) {
        if (!piece.counted)
            continue;
        const engine::Vector3 f = platformRotation * piece.local * engine::Vector3(0, 0, 1);
        const float centre = std::atan2(f.x, f.z) * kRadToDeg;
        MarkCovered(covered_, centre, piece.reach);
    }
}

std::optional<float> GapReader::GapCentre(const engine::GameObject& platform, float ballAngle,
                                          bool deadlyLooksSafe) {
    bool same = Current(platform);
    if (!same)
        Read(platform);
    // The pieces hang under the platform: its rotation once, not once per piece.
    const engine::Quaternion platformRotation = platform.transform().rotation();
    same = same && SameBits(platformRotation, rotation_) && deadlyLooksSafe == deadlyLooksSafe_;
    const std::vector<engine::Transform*>& children = platform.transform().children();
    // Unchanged stands left of && so that it runs for every piece even after a difference was
    // found; the other way round the later records would go stale.
    for (size_t i = 0; i < pieces_.size(); ++i)
        same = Unchanged(pieces_[i], *children[i], deadlyLooksSafe) && same;
    if (!same)
        Cover(platformRotation);
    rotation_ = platformRotation;
    deadlyLooksSafe_ = deadlyLooksSafe;
    return WidestGap(covered_, ballAngle);
}

int PlatformGrade(const game::Base& base, const engine::GameObject& platform) {
    const std::vector<engine::Ref<engine::GameObject>>* pools[] = {
        &base.begin, &base.easy, &base.mid, &base.hard, &base.harder, &base.hell};
    // Pools are tried from begin to hell, so a name found in two gets the lower grade; empty
    // references are skipped.
    for (int grade = 1; grade <= 6; ++grade) {
        for (const engine::Ref<engine::GameObject>& original : *pools[grade - 1]) {
            if (original && original->name == platform.name)
                return grade;
        }
    }
    return 0;
}

}  // namespace app

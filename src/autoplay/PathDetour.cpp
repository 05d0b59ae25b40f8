/*
 * Bends a path on the floor plane round boxes it should keep clear of. DetourAround() finds the
 * first leg that crosses a box, tries the box's four corners as way points and replaces the rest
 * of the path with the shortest route through one of them. It then looks again from the start,
 * since a bend round one box may cross another. Boxes around either end are left out, and one that
 * cannot be passed is dropped, so the result may still cross some.
 */
#include "autoplay/PathDetour.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/nav/NavMeshQuery.h"

namespace bistro::autoplay {

using namespace bistro::platform;

namespace {

// A box's corners are this much further out than the clearance, so that a leg along its
// side does not graze it.
constexpr float kCornerMargin = 0.1f;
// Boxes a path is bent round at most; a row of shelves takes one or two each.
constexpr int kMaxDetours = 8;

// Height is ignored, and a point exactly on the grown edge counts as outside.
bool InsideGrown(glm::vec3 p, const Aabb& box, float grow) {
    return p.x > box.min.x - grow && p.x < box.max.x + grow && p.z > box.min.z - grow &&
           p.z < box.max.z + grow;
}

float Length(const std::vector<glm::vec3>& corners) {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += glm::length(
            glm::vec2(corners[i].x - corners[i - 1].x, corners[i].z - corners[i - 1].z));
    return total;
}

bool Crosses(const std::vector<glm::vec3>& corners, const Aabb& box) {
    for (std::size_t i = 1; i < corners.size(); ++i)
        if (CrossesBox(corners[i - 1], corners[i], box, kKeepOutClearance)) return true;
    return false;
}

}  // namespace

bool CrossesBox(glm::vec3 a, glm::vec3 b, const Aabb& box, float grow) {
    // The slab test on the floor plane.
    const glm::vec2 lo(box.min.x - grow, box.min.z - grow), hi(box.max.x + grow, box.max.z + grow);
    const glm::vec2 from(a.x, a.z), d(b.x - a.x, b.z - a.z);
    // The stretch of the leg, in fractions of its length, that lies within the slabs seen so far.
    // From x 0 to 10 through a grown box from 4 to 6, it shrinks to 0.4..0.6.
    float t0 = 0.0f, t1 = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        // A leg that hardly moves on this axis would divide by nearly zero; it is either outside
        // this slab all along or not limited by it.
        if (std::abs(d[axis]) < 1e-6f) {
            if (from[axis] <= lo[axis] || from[axis] >= hi[axis]) return false;
            continue;
        }
        float enter = (lo[axis] - from[axis]) / d[axis], leave = (hi[axis] - from[axis]) / d[axis];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        // An empty stretch is a miss, and so is one of zero length, where the leg only touches a
        // corner.
        if (t0 >= t1) return false;
    }
    return true;
}

std::vector<glm::vec3> DetourAround(Application& app, std::vector<glm::vec3> path,
                                    const std::vector<Aabb>& boxes) {
    if (path.size() < 2) return path;
    const glm::vec3 start = path.front(), end = path.back();
    // These point into `boxes`, which must stay unchanged during the call. A box around the start
    // or the end cannot be kept clear of, as the path has to stand in it there.
    std::vector<const Aabb*> avoid;
    for (const Aabb& box : boxes) {
        if (!InsideGrown(start, box, kKeepOutClearance) &&
            !InsideGrown(end, box, kKeepOutClearance))
            avoid.push_back(&box);
    }
    // Each round bends the path once or drops one box; when the rounds run out, the path is
    // returned as it stands.
    for (int round = 0; round < kMaxDetours; ++round) {
        // The first leg that runs through a box.
        std::size_t leg = 0;
        const Aabb* hit = nullptr;
        // The earliest leg wins; if it crosses several boxes, the one listed first is taken, not
        // the nearest.
        for (std::size_t i = 1; i < path.size() && !hit; ++i) {
            for (const Aabb* box : avoid) {
                if (CrossesBox(path[i - 1], path[i], *box, kKeepOutClearance)) {
                    leg = i - 1;
                    hit = box;
                    break;
                }
            }
        }
        if (!hit) break;
        const float out = kKeepOutClearance + kCornerMargin;
        const glm::vec3 corners[] = {{hit->min.x - out, start.y, hit->min.z - out},
                                     {hit->max.x + out, start.y, hit->min.z - out},
                                     {hit->min.x - out, start.y, hit->max.z + out},
                                     {hit->max.x + out, start.y, hit->max.z + out}};
        std::optional<std::vector<glm::vec3>> best;
        float bestLength = std::numeric_limits<float>::max();
        for (const glm::vec3& corner : corners) {
            // The mesh point may lie up to 0.2 from the corner, more than the 0.1 margin, so it
            // can fall back within the clearance; the check against the boxes below catches that.
            const auto onMesh = NavMeshQuery::SamplePosition(app, corner, kCornerMargin * 2.0f);
            if (!onMesh) continue;
            const glm::vec3 via = onMesh->position;
            // The corner the leg starts at already: bending there again gains nothing.
            if (glm::length(glm::vec2(via.x - path[leg].x, via.z - path[leg].z)) < 0.05f) continue;
            if (std::any_of(avoid.begin(), avoid.end(), [&](const Aabb* box) {
                    return InsideGrown(via, *box, kKeepOutClearance);
                }))
                continue;
            NavMeshPath toVia = NavMeshQuery::CalculatePath(app, path[leg], via);
            NavMeshPath onward = NavMeshQuery::CalculatePath(app, via, end);
            // Only the way to the corner must miss this box. What the onward part crosses is left
            // to later rounds.
            if (toVia.status != NavMeshPathStatus::Complete ||
                onward.status != NavMeshPathStatus::Complete || toVia.corners.empty() ||
                onward.corners.empty() || Crosses(toVia.corners, *hit))
                continue;
            // path[leg] itself is left out here because toVia starts from it; in the same way the
            // first onward corner is skipped below, as toVia ends there.
            std::vector<glm::vec3> bent(path.begin(),
                                        path.begin() + static_cast<std::ptrdiff_t>(leg));
            bent.insert(bent.end(), toVia.corners.begin(), toVia.corners.end());
            bent.insert(bent.end(), onward.corners.begin() + 1, onward.corners.end());
            const float length = Length(bent);
            if (length < bestLength) {
                bestLength = length;
                best = std::move(bent);
            }
        }
        // No way round this box: walk through it, and round the others still.
        if (!best) {
            // `hit` was taken from this list, so the search finds it. With the path unchanged,
            // leaving the box in would make the next round fail on it again.
            avoid.erase(std::find(avoid.begin(), avoid.end(), hit));
            continue;
        }
        path = std::move(*best);
    }
    return path;
}

}  // namespace bistro::autoplay

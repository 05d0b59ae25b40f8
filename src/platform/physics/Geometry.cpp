/*
 * Decides exactly whether two world shapes overlap and where a ray enters one. A shape is either
 * an oriented box or a segment a..b thickened by a radius, so a segment of no length acts as a
 * sphere. Overlap rejects on the bounds first, then picks a test by kind: separating axes for two
 * boxes, segment-to-box distance for a mixed pair, segment-to-segment distance otherwise. Ray
 * chooses between RayBox and RaySwept in the same way. The functions keep no state, and
 * RayTouchesAabb is a cheap filter to run before Ray.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bistro::platform::Geometry {

namespace {

constexpr float kTiny = 1e-12f;
constexpr float kParallel = 1e-8f;

float PointBoxDistanceSq(glm::vec3 p, const WorldShape& box) {
    glm::vec3 d = p - ClosestPointOnBox(p, box);
    return glm::dot(d, d);
}

// Nearest entry of the ray into a sphere, or nothing when it misses or starts inside.
std::optional<float> RaySphere(glm::vec3 center, float radius, glm::vec3 o, glm::vec3 d) {
    // With d of unit length the hit distance solves t*t + 2*b*t + c = 0. c below zero means the
    // origin is inside, b above zero that the ray leads away. Centre 0, radius 1, origin x = -3,
    // direction +x: b = -3, c = 8, disc = 1, and the nearer root is 3 - 1 = 2.
    glm::vec3 m = o - center;
    float b = glm::dot(m, d);
    float c = glm::dot(m, m) - radius * radius;
    if (c < 0.0f) return std::nullopt;
    if (b > 0.0f) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    return std::max(-b - std::sqrt(disc), 0.0f);
}

std::optional<RayShapeHit> RayBox(const WorldShape& box, glm::vec3 o, glm::vec3 d,
                                  float maxDistance) {
    // Starting from minus infinity rather than 0 lets an entry behind the origin show as a
    // negative tMin, which is how a start inside the box is recognised at the end.
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySign = 0.0f;
    const glm::vec3 rel = o - box.center;
    for (int i = 0; i < 3; ++i) {
        const float oi = glm::dot(rel, box.axes[i]);
        const float di = glm::dot(d, box.axes[i]);
        const float e = box.halfExtents[i];
        if (std::abs(di) < kParallel) {
            if (std::abs(oi) > e) return std::nullopt;
            continue;
        }
        float t1 = (-e - oi) / di;
        float t2 = (e - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            entryAxis = i;
            // The normal points against the ray. With half extent 1, oi = -5 and di = 1, t1 is 4,
            // t2 is 6 and the ray enters through the negative face.
            entrySign = di > 0.0f ? -1.0f : 1.0f;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // Starting inside (or the box lies behind): no entry point ahead.
    if (entryAxis < 0 || tMin < 0.0f || tMin > maxDistance) return std::nullopt;
    return RayShapeHit{tMin, box.axes[entryAxis] * entrySign};
}

std::optional<RayShapeHit> RaySwept(const WorldShape& s, glm::vec3 o, glm::vec3 d,
                                    float maxDistance) {
    // Tests the start against the whole capsule, since RaySphere rejects only starts inside its
    // own sphere: a ray from the middle of a long cylinder would otherwise hit a cap sphere from
    // within.
    const glm::vec3 nearest = ClosestPointOnSegment(o, s.a, s.b);
    if (glm::dot(o - nearest, o - nearest) < s.radius * s.radius) return std::nullopt;

    float best = std::numeric_limits<float>::infinity();
    glm::vec3 normal(0.0f);
    for (glm::vec3 c : {s.a, s.b}) {
        if (auto t = RaySphere(c, s.radius, o, d); t && *t < best) {
            best = *t;
            normal = o + d * *t - c;
        }
    }
    const glm::vec3 w = s.b - s.a;
    const float len = glm::length(w);
    if (len > 1e-6f) {
        const glm::vec3 n = w / len;
        // Removing the part along the axis turns the cylinder wall into a circle problem, A*t*t +
        // 2*B*t + C = 0. A is near zero for a ray parallel to the axis, which can enter only
        // through a cap.
        const glm::vec3 op = (o - s.a) - glm::dot(o - s.a, n) * n;
        const glm::vec3 dp = d - glm::dot(d, n) * n;
        const float A = glm::dot(dp, dp);
        const float B = glm::dot(op, dp);
        const float C = glm::dot(op, op) - s.radius * s.radius;
        const float disc = B * B - A * C;
        if (A > kTiny && disc >= 0.0f) {
            const float t = (-B - std::sqrt(disc)) / A;
            const float h = glm::dot(o + d * t - s.a, n);
            // The quadratic describes an endless cylinder, so h keeps only hits between the two
            // cap centres.
            if (t >= 0.0f && t < best && h >= 0.0f && h <= len) {
                best = t;
                normal = op + dp * t;
            }
        }
    }
    if (best > maxDistance) return std::nullopt;
    const float nl = glm::length(normal);
    return RayShapeHit{best, nl > kTiny ? normal / nl : -d};
}

}  // namespace

glm::vec3 ClosestPointOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= kTiny) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

float SegmentSegmentDistanceSq(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    // s and t place the nearest points, 0..1 along each segment. s is solved for the endless lines
    // and clamped, t follows from it, and if t must be clamped too, s is solved again for that
    // fixed end.
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) return glm::dot(r, r);
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // denom is zero for parallel segments, where s may start anywhere. For (0,0)-(2,0) and
            // (5,1)-(9,1), s = 0 gives t = -20/16, clamped to 0; then s = 10/4 is clamped to 1.
            // The nearest points are (2,0) and (5,1), squared distance 10.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

glm::vec3 ClosestPointOnBox(glm::vec3 p, const WorldShape& box) {
    const glm::vec3 d = p - box.center;
    glm::vec3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        const float e = box.halfExtents[i];
        q += std::clamp(glm::dot(d, box.axes[i]), -e, e) * box.axes[i];
    }
    return q;
}

float SegmentBoxDistanceSq(glm::vec3 a, glm::vec3 b, const WorldShape& box) {
    // In the box's frame the squared distance from the moving point a + t (b - a) is a sum
    // over the axes on which the point lies outside the box. Which axes those are changes
    // only where the point crosses a face plane, so between those crossings it is one
    // quadratic in t, minimised in closed form.
    glm::vec3 p0, d;
    for (int i = 0; i < 3; ++i) {
        p0[i] = glm::dot(a - box.center, box.axes[i]);
        d[i] = glm::dot(b - a, box.axes[i]);
    }
    const glm::vec3& e = box.halfExtents;
    auto distanceSqAt = [&](float t) {
        float sum = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float out = std::max(std::abs(p0[i] + t * d[i]) - e[i], 0.0f);
            sum += out * out;
        }
        return sum;
    };

    float cuts[8];
    int n = 0;
    cuts[n++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) continue;
        for (float side : {-e[i], e[i]}) {
            const float t = (side - p0[i]) / d[i];
            if (t > 0.0f && t < 1.0f) cuts[n++] = t;
        }
    }
    cuts[n++] = 1.0f;
    std::sort(cuts, cuts + n);

    float best = distanceSqAt(0.0f);
    for (int k = 0; k + 1 < n; ++k) {
        const float lo = cuts[k], hi = cuts[k + 1];
        if (!(hi > lo)) continue;
        // The middle of the interval tells which faces are exceeded; an end can lie on a face
        // plane, where rounding could decide either way.
        const float mid = 0.5f * (lo + hi);
        float num = 0.0f, den = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float x = p0[i] + mid * d[i];
            if (x >= -e[i] && x <= e[i]) continue;
            const float plane = x > e[i] ? e[i] : -e[i];
            num += d[i] * (p0[i] - plane);
            den += d[i] * d[i];
        }
        // Sets the derivative of the summed squares to zero. With half extents 1, a = (3,0,0) and
        // b = (0,3,0), the cuts are 0, 1/3, 2/3, 1; the middle interval has num = -9 and den = 18,
        // so t = 0.5 and the squared distance is 0.5. When den is 0 the distance is constant there
        // and lo serves.
        const float t = den > 0.0f ? std::clamp(-num / den, lo, hi) : lo;
        best = std::min(best, distanceSqAt(t));
    }
    return best;
}

bool SegmentNearBox(glm::vec3 a, glm::vec3 b, const WorldShape& box, float radius) {
    const float r2 = radius * radius;
    const glm::vec3 mid = 0.5f * (a + b);
    const float midSq = PointBoxDistanceSq(mid, box);
    if (midSq <= r2) return true;
    // No point of the segment is nearer to the box than the middle's distance minus half the
    // length.
    const float halfLength = 0.5f * glm::length(b - a);
    if (std::sqrt(midSq) - halfLength > radius) return false;
    return SegmentBoxDistanceSq(a, b, box) <= r2;
}

bool BoxesOverlap(const WorldShape& x, const WorldShape& y) {
    // Fifteen candidate axes: three faces of each box and the nine edge-pair crosses.
    // The epsilon keeps near-parallel edge pairs from producing a zero axis that
    // would wrongly separate.
    constexpr float kEps = 1e-6f;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(x.axes[i], y.axes[j]);
            AbsR[i][j] = std::abs(R[i][j]) + kEps;
        }
    }
    const glm::vec3 d = y.center - x.center;
    const float t[3] = {glm::dot(d, x.axes[0]), glm::dot(d, x.axes[1]), glm::dot(d, x.axes[2])};
    const glm::vec3& ea = x.halfExtents;
    const glm::vec3& eb = y.halfExtents;

    for (int i = 0; i < 3; ++i) {
        // rb is how far y reaches along this axis of x. For half extents 1 and y turned 45 degrees
        // about z it is about 1.414 on x, so centres 2.5 apart there exceed 2.414 and the boxes
        // are separate.
        const float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        const float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // An edge adds nothing along a cross product with itself, so only the other two
            // extents of each box count.
            const float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            const float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            const float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::abs(tl) > ra + rb) return false;
        }
    }
    return true;
}

bool Overlap(const WorldShape& x, const WorldShape& y) {
    if (!x.bounds.Overlaps(y.bounds)) return false;
    const bool xBox = x.kind == ShapeKind::Box;
    const bool yBox = y.kind == ShapeKind::Box;
    if (xBox && yBox) return BoxesOverlap(x, y);
    if (xBox) return SegmentNearBox(y.a, y.b, x, y.radius);
    if (yBox) return SegmentNearBox(x.a, x.b, y, x.radius);
    const float r = x.radius + y.radius;
    return SegmentSegmentDistanceSq(x.a, x.b, y.a, y.b) <= r * r;
}

std::optional<RayShapeHit> Ray(const WorldShape& shape, glm::vec3 origin, glm::vec3 direction,
                               float maxDistance) {
    if (shape.kind == ShapeKind::Box) return RayBox(shape, origin, direction, maxDistance);
    return RaySwept(shape, origin, direction, maxDistance);
}

bool RayTouchesAabb(const Aabb& box, glm::vec3 o, glm::vec3 inv, float maxDistance) {
    // tMin begins at 0, so a start inside passes and a box wholly behind the origin fails.
    float tMin = 0.0f, tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // An infinite inverse marks an axis without movement. Multiplying it by a zero offset
        // would give NaN, so the origin is compared with the slab directly.
        if (std::isinf(inv[i])) {
            if (o[i] < box.min[i] || o[i] > box.max[i]) return false;
            continue;
        }
        float t1 = (box.min[i] - o[i]) * inv[i];
        float t2 = (box.max[i] - o[i]) * inv[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    return true;
}

}  // namespace bistro::platform::Geometry

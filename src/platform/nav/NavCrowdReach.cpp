#include "platform/nav/NavCrowdReach.h"

#include <algorithm>
#include <cmath>

namespace bistro::platform {

namespace {

// Detour's collision rounds that can still move what the others see (the last one moves
// only the agents themselves).
constexpr int kRoundsThatMatter = 3;
// Float slack: our sums and Detour's round differently near the limit.
constexpr float kSlack = 1e-3f;
// Up to this many bodies, testing every pair is cheaper than bucketing them.
constexpr std::size_t kAllPairsUpTo = 48;

}  // namespace

void CrowdReach::Find(const std::vector<CrowdBody>& bodies,
                      std::vector<std::uint8_t>& untouchable) {
    const std::size_t n = bodies.size();
    untouchable.assign(n, 0);
    if (n == 0) return;

    reach_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        reach_[i] = bodies[i].stride + (kRoundsThatMatter - 1) * bodies[i].push;
    pairs_.clear();
    auto consider = [&](std::uint32_t i, std::uint32_t j) {
        const CrowdBody& a = bodies[i];
        const CrowdBody& b = bodies[j];
        const float limit = a.radius + b.radius + reach_[i] + reach_[j] + kSlack;
        const float ddx = a.x - b.x, ddz = a.z - b.z;
        if (ddx * ddx + ddz * ddz > limit * limit) return;
        pairs_.push_back(i);
        pairs_.push_back(j);
    };
    if (n <= kAllPairsUpTo) {
        // A restaurant's staff and guests: every pair costs less than a grid.
        for (std::uint32_t i = 0; i < n; ++i)
            for (std::uint32_t j = i + 1; j < n; ++j) consider(i, j);
    } else {
        // The farthest two bodies can be apart and still meet by the start of the third round.
        float widest = 0.0f, reach = 0.0f;
        for (const CrowdBody& b : bodies) {
            widest = std::max(widest, b.radius);
            reach = std::max(reach, b.stride + (kRoundsThatMatter - 1) * b.push);
        }
        const float range = 2.0f * (widest + reach) + kSlack;

        float minX = bodies[0].x, minZ = bodies[0].z, maxX = minX, maxZ = minZ;
        for (const CrowdBody& b : bodies) {
            minX = std::min(minX, b.x);
            maxX = std::max(maxX, b.x);
            minZ = std::min(minZ, b.z);
            maxZ = std::max(maxZ, b.z);
        }
        // Cells no smaller than the reach, and no more of them than a few per body.
        const float area = (maxX - minX + range) * (maxZ - minZ + range);
        const float cell = std::max(range, std::sqrt(area / static_cast<float>(4 * n + 16)));
        const float inv = 1.0f / cell;
        const auto columns = static_cast<std::uint32_t>((maxX - minX) * inv) + 1;
        const auto rows = static_cast<std::uint32_t>((maxZ - minZ) * inv) + 1;
        cellOf_.resize(n);
        cellStart_.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const auto cx =
                std::min(static_cast<std::uint32_t>((bodies[i].x - minX) * inv), columns - 1);
            const auto cz =
                std::min(static_cast<std::uint32_t>((bodies[i].z - minZ) * inv), rows - 1);
            cellOf_[i] = cz * columns + cx;
            ++cellStart_[cellOf_[i] + 1];
        }
        for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
        sorted_.resize(n);
        fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
        for (std::uint32_t i = 0; i < n; ++i) sorted_[fill_[cellOf_[i]]++] = i;

        // Each pair once: a body with those after it in its own cell, and with every body in
        // the four cells after its own (east, and the three to the north).
        for (std::uint32_t cz = 0; cz < rows; ++cz) {
            for (std::uint32_t cx = 0; cx < columns; ++cx) {
                const std::uint32_t c = cz * columns + cx;
                for (std::uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                    const std::uint32_t i = sorted_[k];
                    for (std::uint32_t l = k + 1; l < cellStart_[c + 1]; ++l)
                        consider(i, sorted_[l]);
                    const auto other = [&](std::uint32_t x, std::uint32_t z) {
                        const std::uint32_t d = z * columns + x;
                        for (std::uint32_t l = cellStart_[d]; l < cellStart_[d + 1]; ++l)
                            consider(i, sorted_[l]);
                    };
                    if (cx + 1 < columns) other(cx + 1, cz);
                    if (cz + 1 < rows) {
                        if (cx > 0) other(cx - 1, cz + 1);
                        other(cx, cz + 1);
                        if (cx + 1 < columns) other(cx + 1, cz + 1);
                    }
                }
            }
        }
    }

    // moved_[i]: how far body i may be from where it stood at the start of a round.
    moved_.resize(n);
    for (std::size_t i = 0; i < n; ++i) moved_[i] = bodies[i].standing ? 0.0f : bodies[i].stride;
    for (int round = 0; round < kRoundsThatMatter; ++round) {
        next_ = moved_;
        for (std::size_t p = 0; p < pairs_.size(); p += 2) {
            const std::uint32_t i = pairs_[p], j = pairs_[p + 1];
            const CrowdBody& a = bodies[i];
            const CrowdBody& b = bodies[j];
            const float limit = a.radius + b.radius + moved_[i] + moved_[j] + kSlack;
            const float ddx = a.x - b.x, ddz = a.z - b.z;
            if (ddx * ddx + ddz * ddz > limit * limit) continue;
            // They may overlap in this round: each may be pushed by it.
            next_[i] = moved_[i] + a.push;
            next_[j] = moved_[j] + b.push;
        }
        moved_.swap(next_);
    }
    for (std::size_t i = 0; i < n; ++i)
        untouchable[i] = bodies[i].standing && moved_[i] == 0.0f ? 1 : 0;
}

}  // namespace bistro::platform

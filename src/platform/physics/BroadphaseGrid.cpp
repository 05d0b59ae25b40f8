/*
 * Finds overlapping boxes by entering each into the grid cells it covers and comparing boxes that
 * share a cell. Boxes covering too many cells are kept apart and tested against all others. A pair
 * comes out once, smaller index first. The working arrays are members reused between calls, so one
 * grid must not serve two threads at once.
 */
#include "platform/physics/BroadphaseGrid.h"

#include <algorithm>
#include <cmath>

namespace bistro::platform {

namespace {

constexpr int kCellLimit = (1 << 20) - 1;  // 21 bits per axis in a key

// Adding 2^20 makes each coordinate positive: the clamped range becomes 1 to 2^21 - 1, which fits
// 21 bits, so different cells have different keys.
std::uint64_t KeyOf(glm::ivec3 c) {
    auto part = [](int v) { return static_cast<std::uint64_t>(v + kCellLimit + 1); };
    return (part(c.x) << 42) | (part(c.y) << 21) | part(c.z);
}

std::uint32_t BucketOf(std::uint64_t key, int bits) {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

}  // namespace

void BroadphaseGrid::SetCellSize(float cellSize) {
    cellSize_ = (cellSize > 0.0f && std::isfinite(cellSize)) ? cellSize : kDefaultCellSize;
    inverseCellSize_ = 1.0f / cellSize_;
}

glm::ivec3 BroadphaseGrid::CellOf(glm::vec3 p) const {
    glm::ivec3 c;
    for (int i = 0; i < 3; ++i) {
        const float f = std::floor(p[i] * inverseCellSize_);
        // Clamped before the cast, since converting a float outside int's range is undefined. Far
        // boxes then share border cells, which costs time but adds no false pairs.
        c[i] = static_cast<int>(
            std::clamp(f, static_cast<float>(-kCellLimit), static_cast<float>(kCellLimit)));
    }
    return c;
}

void BroadphaseGrid::FindPairs(const std::vector<Aabb>& boxes, PairList& out) {
    allMarked_.assign(boxes.size(), 1);
    FindPairs(boxes, allMarked_, out);
}

// Reports pairs with at least one marked box; `marked` needs an entry for each box.
void BroadphaseGrid::FindPairs(const std::vector<Aabb>& boxes,
                               const std::vector<std::uint8_t>& marked, PairList& out) {
    out.clear();
    const auto n = static_cast<std::uint32_t>(boxes.size());
    firstCell_.resize(n);
    large_.clear();
    entries_.clear();
    isLarge_.assign(n, 0);

    for (std::uint32_t i = 0; i < n; ++i) {
        const glm::ivec3 lo = CellOf(boxes[i].min);
        const glm::ivec3 hi = CellOf(boxes[i].max);
        firstCell_[i] = lo;
        const glm::i64vec3 span = glm::i64vec3(hi - lo) + glm::i64vec3(1);
        // Three 21-bit spans multiply to less than 2^63, so the 64-bit product cannot overflow.
        if (span.x * span.y * span.z > kMaxCellsPerBox) {
            large_.push_back(i);
            isLarge_[i] = 1;
            continue;
        }
        for (int x = lo.x; x <= hi.x; ++x)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int z = lo.z; z <= hi.z; ++z) entries_.push_back({KeyOf({x, y, z}), i});
    }

    // Counting sort of the entries into hash buckets keeps input order inside a bucket.
    int bits = 6;
    while ((std::size_t{1} << bits) < entries_.size() * 2 && bits < 24) ++bits;
    const std::size_t tableSize = std::size_t{1} << bits;
    bucketStart_.assign(tableSize + 1, 0);
    for (const CellEntry& e : entries_) ++bucketStart_[BucketOf(e.key, bits)];
    // Sums turn counts into bucket ends, and the backward pass lowers them to starts: counts 2, 0,
    // 3 become 2, 2, 5 and then 0, 2, 2.
    for (std::size_t h = 1; h < tableSize; ++h) bucketStart_[h] += bucketStart_[h - 1];
    bucketStart_[tableSize] = static_cast<std::uint32_t>(entries_.size());
    sorted_.resize(entries_.size());
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        sorted_[--bucketStart_[BucketOf(it->key, bits)]] = *it;
    }

    for (std::size_t h = 0; h < tableSize; ++h) {
        const std::uint32_t begin = bucketStart_[h], end = bucketStart_[h + 1];
        // Each pair is met from a marked side: from both when both are marked, so the
        // later one of those skips it.
        for (std::uint32_t p = begin; p < end; ++p) {
            const CellEntry& ep = sorted_[p];
            if (!marked[ep.box]) continue;
            for (std::uint32_t q = begin; q < end; ++q) {
                const CellEntry& eq = sorted_[q];
                if (q == p || eq.key != ep.key || (q < p && marked[eq.box])) continue;
                const std::uint32_t i = ep.box, j = eq.box;
                if (!boxes[i].Overlaps(boxes[j])) continue;
                // Boxes can share several cells, so only the lowest shared one reports them: first
                // cells (0,0,0) and (1,0,0) report in (1,0,0).
                if (KeyOf(glm::max(firstCell_[i], firstCell_[j])) != ep.key) continue;
                out.emplace_back(std::min(i, j), std::max(i, j));
            }
        }
    }

    for (std::uint32_t l : large_) {
        for (std::uint32_t j = 0; j < n; ++j) {
            // Two large boxes meet twice in these loops; the turn of the higher index is skipped.
            if (j == l || (isLarge_[j] && j < l) || !(marked[l] | marked[j])) continue;
            if (boxes[l].Overlaps(boxes[j])) out.emplace_back(std::min(l, j), std::max(l, j));
        }
    }
}

}  // namespace bistro::platform

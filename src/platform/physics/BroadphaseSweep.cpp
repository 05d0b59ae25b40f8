#include "platform/physics/BroadphaseSweep.h"

#include <algorithm>
#include <numeric>

namespace bistro::platform {

namespace {

// The axis along which the boxes' centres spread most: the sweep meets the fewest boxes
// that share its stretch of that axis.
int WidestAxis(const std::vector<Aabb>& boxes) {
    float lo[3] = {0.0f, 0.0f, 0.0f}, hi[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const float c[3] = {boxes[i].min.x + boxes[i].max.x, boxes[i].min.y + boxes[i].max.y,
                            boxes[i].min.z + boxes[i].max.z};
        for (int a = 0; a < 3; ++a) {
            lo[a] = i == 0 ? c[a] : std::min(lo[a], c[a]);
            hi[a] = i == 0 ? c[a] : std::max(hi[a], c[a]);
        }
    }
    const float x = hi[0] - lo[0], y = hi[1] - lo[1], z = hi[2] - lo[2];
    if (x >= y && x >= z) return 0;
    return z >= y ? 2 : 1;
}

}  // namespace

void BroadphaseSweep::FindPairs(const std::vector<Aabb>& boxes, PairList& out) {
    noFlags_.assign(boxes.size(), 0);
    FindPairs(boxes, noFlags_, 0, out);
}

void BroadphaseSweep::FindPairs(const std::vector<Aabb>& boxes,
                                const std::vector<std::uint8_t>& flags, std::uint8_t required,
                                PairList& out) {
    out.clear();
    const auto n = static_cast<std::uint32_t>(boxes.size());
    const int axis = WidestAxis(boxes);
    // The edges along the axis, side by side, for the sort and the sweep to read.
    low_.resize(n);
    high_.resize(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        low_[i] = boxes[i].min[axis];
        high_[i] = boxes[i].max[axis];
    }
    const float* low = low_.data();
    const auto before = [low](std::uint32_t a, std::uint32_t b) {
        return low[a] < low[b] || (low[a] == low[b] && a < b);
    };
    // The last order, while it is a permutation of the same indices, is nearly sorted when
    // the boxes moved a little; past a few moves a box, a full sort is cheaper.
    bool sorted = order_.size() == n && axis == axis_;
    std::size_t moves = 0;
    const std::size_t maxMoves = 4 * std::size_t{n} + 16;
    for (std::uint32_t k = 1; sorted && k < n; ++k) {
        const std::uint32_t v = order_[k];
        std::uint32_t m = k;
        for (; m > 0 && before(v, order_[m - 1]); --m) order_[m] = order_[m - 1];
        order_[m] = v;
        moves += k - m;
        if (moves > maxMoves) sorted = false;
    }
    if (!sorted) {
        axis_ = axis;
        order_.resize(n);
        std::iota(order_.begin(), order_.end(), 0u);
        std::sort(order_.begin(), order_.end(), before);
    }

    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint32_t i = order_[k];
        const float reach = high_[i];
        const std::uint8_t flagsI = flags[i];
        for (std::uint32_t m = k + 1; m < n; ++m) {
            const std::uint32_t j = order_[m];
            if (low[j] > reach) break;
            if (((flagsI | flags[j]) & required) != required || !boxes[i].Overlaps(boxes[j]))
                continue;
            out.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
}

}  // namespace bistro::platform

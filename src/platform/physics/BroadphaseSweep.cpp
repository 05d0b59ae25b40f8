#include "platform/physics/BroadphaseSweep.h"

#include <algorithm>
#include <numeric>

namespace bistro::platform {

namespace {

// The axis along which the boxes' centres spread most: the sweep meets the fewest boxes
// that share its stretch of that axis.
int WidestAxis(const std::vector<Aabb>& boxes) {
    glm::vec3 lo(0.0f), hi(0.0f);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const glm::vec3 c = boxes[i].min + boxes[i].max;
        lo = i == 0 ? c : glm::min(lo, c);
        hi = i == 0 ? c : glm::max(hi, c);
    }
    const glm::vec3 spread = hi - lo;
    if (spread.x >= spread.y && spread.x >= spread.z) return 0;
    return spread.z >= spread.y ? 2 : 1;
}

}  // namespace

void BroadphaseSweep::FindPairs(const std::vector<Aabb>& boxes, PairList& out) {
    allMarked_.assign(boxes.size(), 1);
    FindPairs(boxes, allMarked_, out);
}

void BroadphaseSweep::FindPairs(const std::vector<Aabb>& boxes,
                                const std::vector<std::uint8_t>& marked, PairList& out) {
    out.clear();
    const auto n = static_cast<std::uint32_t>(boxes.size());
    const int axis = WidestAxis(boxes);
    const auto before = [&boxes, axis](std::uint32_t a, std::uint32_t b) {
        const float ea = boxes[a].min[axis], eb = boxes[b].min[axis];
        return ea < eb || (ea == eb && a < b);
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
        const Aabb& a = boxes[i];
        const float reach = a.max[axis];
        for (std::uint32_t m = k + 1; m < n; ++m) {
            const std::uint32_t j = order_[m];
            const Aabb& b = boxes[j];
            if (b.min[axis] > reach) break;
            if (!(marked[i] | marked[j]) || !a.Overlaps(b)) continue;
            out.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
}

}  // namespace bistro::platform

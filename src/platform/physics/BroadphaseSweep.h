#pragma once
// Broadphase: sort and sweep over world bounding boxes. The boxes are ordered by their low
// edge along one axis (the one along which they spread most); a box is then tested only
// against the boxes that start before its high edge on that axis. The order of the last call
// is kept, and a world whose boxes barely move between steps re-sorts it in about linear time.
// A world of a few dozen to a few hundred colliders pays a few instructions per box, where a
// grid of cells pays for its table on every step.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/WorldShape.h"

namespace bistro::platform {

class BroadphaseSweep {
public:
    using PairList = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    // Fills out with index pairs (i < j) into boxes whose bounds overlap and whose flags
    // between them hold every bit of `required` ((flags[i] | flags[j]) & required ==
    // required), in an order that depends only on the input and on the boxes of the previous
    // call. Boxes must be finite; flags has one entry per box.
    void FindPairs(const std::vector<Aabb>& boxes, const std::vector<std::uint8_t>& flags,
                   std::uint8_t required, PairList& out);
    // Every overlapping pair.
    void FindPairs(const std::vector<Aabb>& boxes, PairList& out);

private:
    // Box indices by low edge along axis_, ties by index.
    std::vector<std::uint32_t> order_;
    int axis_ = 0;
    std::vector<float> low_, high_;  // each box's edges along the axis of this call
    std::vector<std::uint8_t> noFlags_;
};

}  // namespace bistro::platform

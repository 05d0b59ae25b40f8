#pragma once
// Broadphase: a uniform grid of cubic cells over world bounding boxes. Each box is
// entered in every cell it touches; two boxes are a candidate pair when they share a
// cell and their boxes overlap. A pair is reported once, from the first cell both
// touch. Boxes that would cover many cells (a large floor volume) are kept aside and
// tested against every other box instead, so they cannot flood the grid.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/WorldShape.h"

namespace bistro::platform {

class BroadphaseGrid {
public:
    static constexpr float kDefaultCellSize = 4.0f;  // metres
    static constexpr int kMaxCellsPerBox = 64;

    // cellSize in metres; values not above zero fall back to the default.
    void SetCellSize(float cellSize);
    float cellSize() const { return cellSize_; }

    using PairList = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    // Fills out with index pairs (i < j) into boxes whose bounds overlap and of which at
    // least one is marked (marked[i] != 0), in an order that depends only on the input.
    // Boxes must be finite; marked has one flag per box.
    void FindPairs(const std::vector<Aabb>& boxes, const std::vector<std::uint8_t>& marked,
                   PairList& out);
    // Every overlapping pair.
    void FindPairs(const std::vector<Aabb>& boxes, PairList& out);

private:
    struct CellEntry {
        std::uint64_t key;
        std::uint32_t box;
    };

    glm::ivec3 CellOf(glm::vec3 p) const;

    float cellSize_ = kDefaultCellSize;
    float inverseCellSize_ = 1.0f / kDefaultCellSize;
    std::vector<glm::ivec3> firstCell_;
    std::vector<std::uint32_t> large_;
    std::vector<std::uint8_t> isLarge_;
    std::vector<std::uint8_t> allMarked_;
    std::vector<CellEntry> entries_;
    std::vector<CellEntry> sorted_;
    std::vector<std::uint32_t> bucketStart_;
};

}  // namespace bistro::platform

/*
 * Compares the grid's overlapping pairs with a brute-force check of every pair, for cells smaller
 * than, similar to and larger than most boxes. The fixed seed makes each run use the same boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "platform/physics/BroadphaseGrid.h"

namespace broadphase_grid_test {

using namespace bistro::platform;

namespace {

using PairSet = std::set<std::pair<std::uint32_t, std::uint32_t>>;

// Random boxes: mostly small, some spanning many cells, some on cell borders.
std::vector<Aabb> RandomBoxes(std::mt19937& rng, int count) {
    std::uniform_real_distribution<float> pos(-30.0f, 30.0f), small(0.1f, 3.0f),
        large(10.0f, 60.0f);
    std::vector<Aabb> boxes;
    for (int i = 0; i < count; ++i) {
        glm::vec3 lo(pos(rng), pos(rng) * 0.1f, pos(rng));
        // Rounds down to a multiple of 4, so -5.3 becomes -8; this is a cell border when the cell
        // size is 4.
        if (i % 7 == 0) lo = glm::floor(lo / 4.0f) * 4.0f;  // exactly on a border
        glm::vec3 size(small(rng), small(rng), small(rng));
        // Widened in x and z only; a 60-unit side spans about 120 cells of size 0.5.
        if (i % 25 == 0) size.x = size.z = large(rng);
        boxes.push_back({lo, lo + size});
    }
    return boxes;
}

TEST(BroadphaseGridTest, FindsExactlyTheOverlappingPairsOnce) {
    std::mt19937 rng(7);
    BroadphaseGrid grid;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
    for (float cell : {0.5f, 4.0f, 25.0f}) {
        SCOPED_TRACE(cell);
        grid.SetCellSize(cell);
        const std::vector<Aabb> boxes = RandomBoxes(rng, 300);
        PairSet expected;
        for (std::uint32_t i = 0; i < boxes.size(); ++i)
            for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].Overlaps(boxes[j])) expected.insert({i, j});

        grid.FindPairs(boxes, found);
        PairSet got(found.begin(), found.end());
        // The set merges repeats, so a smaller set than list means that a pair came twice.
        EXPECT_EQ(got.size(), found.size()) << "a pair was reported twice";
        // Expected pairs have the lower index first, so a pair reported as (j, i) would fail here.
        EXPECT_EQ(got, expected);
        EXPECT_GT(expected.size(), 50u);  // the data really has overlaps

        // With marks, a pair needs at least one marked box.
        std::vector<std::uint8_t> marked(boxes.size());
        // Marks boxes 0, 3, 6 and so on: an overlap of 2 and 3 is kept, one of 1 and 2 is dropped.
        for (std::size_t i = 0; i < marked.size(); ++i) marked[i] = (i % 3 == 0) ? 1 : 0;
        PairSet expectedMarked;
        for (auto [i, j] : expected)
            if (marked[i] || marked[j]) expectedMarked.insert({i, j});
        // Reuses the same output vector, so the call has to replace the earlier pairs, not add to
        // them.
        grid.FindPairs(boxes, marked, found);
        EXPECT_EQ(PairSet(found.begin(), found.end()), expectedMarked);
        EXPECT_EQ(found.size(), expectedMarked.size());
    }
}

}  // namespace

}  // namespace broadphase_grid_test

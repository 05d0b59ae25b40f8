#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "platform/physics/BroadphaseSweep.h"

namespace broadphase_sweep_test {

using namespace bistro::platform;

namespace {

using PairSet = std::set<std::pair<std::uint32_t, std::uint32_t>>;

// Random boxes: mostly small, some large, some sharing a low edge exactly.
std::vector<Aabb> RandomBoxes(std::mt19937& rng, int count) {
    std::uniform_real_distribution<float> pos(-30.0f, 30.0f), small(0.1f, 3.0f),
        large(10.0f, 60.0f);
    std::vector<Aabb> boxes;
    for (int i = 0; i < count; ++i) {
        glm::vec3 lo(pos(rng), pos(rng) * 0.1f, pos(rng));
        if (i % 7 == 0) lo = glm::floor(lo / 4.0f) * 4.0f;  // ties on the sweep axis
        glm::vec3 size(small(rng), small(rng), small(rng));
        if (i % 25 == 0) size.x = size.z = large(rng);
        boxes.push_back({lo, lo + size});
    }
    return boxes;
}

PairSet BruteForce(const std::vector<Aabb>& boxes, const std::vector<std::uint8_t>& flags,
                   std::uint8_t required) {
    PairSet pairs;
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
            if (((flags[i] | flags[j]) & required) == required && boxes[i].Overlaps(boxes[j]))
                pairs.insert({i, j});
    return pairs;
}

// One sweep object across calls, as the physics world keeps it: the order it keeps from a
// call must never hide a pair in the next, whether the boxes moved a little, were replaced,
// or changed in number.
TEST(BroadphaseSweepTest, FindsExactlyTheOverlappingPairsOnceAcrossCalls) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> nudge(-0.4f, 0.4f);
    BroadphaseSweep sweep;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
    std::vector<Aabb> boxes = RandomBoxes(rng, 300);
    for (int call = 0; call < 8; ++call) {
        SCOPED_TRACE(call);
        if (call == 4) boxes = RandomBoxes(rng, 300);  // same count, all new
        if (call == 6) boxes = RandomBoxes(rng, 120);
        if (call == 7) {
            // All in a row along z: the sweep must not take x, where they all tie.
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const glm::vec3 lo(0.0f, 0.0f, 0.7f * static_cast<float>(i));
                boxes[i] = {lo, lo + glm::vec3(1.0f)};
            }
        }
        const std::vector<std::uint8_t> none(boxes.size(), 0);
        const PairSet expected = BruteForce(boxes, none, 0);
        sweep.FindPairs(boxes, found);
        PairSet got(found.begin(), found.end());
        EXPECT_EQ(got.size(), found.size()) << "a pair was reported twice";
        EXPECT_EQ(got, expected);
        EXPECT_GT(expected.size(), 50u);  // the data really has overlaps

        // With flags, a pair needs each required bit on at least one of its boxes: one bit
        // (a trigger), and two that may sit on the same box or on either (a trigger and a body).
        std::vector<std::uint8_t> flags(boxes.size());
        for (std::size_t i = 0; i < flags.size(); ++i)
            flags[i] = static_cast<std::uint8_t>((i % 3 == 0 ? 1 : 0) | (i % 5 == 0 ? 2 : 0));
        for (const std::uint8_t required : {std::uint8_t{1}, std::uint8_t{3}}) {
            SCOPED_TRACE(static_cast<int>(required));
            sweep.FindPairs(boxes, flags, required, found);
            const PairSet want = BruteForce(boxes, flags, required);
            EXPECT_EQ(PairSet(found.begin(), found.end()), want);
            EXPECT_EQ(found.size(), want.size());
            EXPECT_FALSE(want.empty());
        }

        for (Aabb& b : boxes) {
            const glm::vec3 d(nudge(rng), 0.0f, nudge(rng));
            b = {b.min + d, b.max + d};
        }
    }
}

}  // namespace

}  // namespace broadphase_sweep_test

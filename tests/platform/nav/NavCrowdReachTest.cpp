// Which standing agents sit out a crowd update: those that no walker, and no one a walker
// may push, can reach in Detour's first three collision rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/nav/NavCrowdReach.h"

namespace bistro::platform {
namespace nav_crowd_reach_test {
namespace {

constexpr float kRadius = 0.4f;
constexpr float kWidest = 0.5f;
constexpr float kSpeed = 3.5f;
constexpr float kFrame = 1.0f / 60.0f;

CrowdBody Standing(float x, float z = 0.0f) {
    CrowdBody b;
    b.x = x;
    b.z = z;
    b.radius = kRadius;
    b.standing = true;
    b.push = CrowdReach::MaxPush(kRadius, kWidest, kSpeed);
    return b;
}

CrowdBody Walking(float x, float z = 0.0f) {
    CrowdBody b = Standing(x, z);
    b.standing = false;
    b.stride = (kSpeed + 0.01f) * kFrame;
    return b;
}

std::vector<std::uint8_t> SittingOut(const std::vector<CrowdBody>& bodies) {
    CrowdReach reach;
    std::vector<std::uint8_t> out;
    reach.Find(bodies, out);
    return out;
}

TEST(NavCrowdReachTest, StandingAgentsSitOutUnlessSomeoneMayReachThem) {
    const float push = CrowdReach::MaxPush(kRadius, kWidest, kSpeed);
    const float stride = (kSpeed + 0.01f) * kFrame;
    struct Case {
        const char* name;
        std::vector<CrowdBody> bodies;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {"alone", {Standing(0)}, {1}},
        {"a walker never sits out", {Walking(0)}, {0}},
        {"a walker far off", {Standing(0), Walking(5)}, {1, 0}},
        // A walker just beyond its stride, and just within it.
        {"walker a stride off", {Standing(0), Walking(2 * kRadius + stride + 0.01f)}, {1, 0}},
        {"walker within a stride", {Standing(0), Walking(2 * kRadius + stride - 0.01f)}, {0, 0}},
        // A walker that another walker may push in the first round reaches one push farther.
        {"walker pushed toward it",
         {Standing(0), Walking(2 * kRadius + stride + push - 0.01f),
          Walking(3 * kRadius + stride + push)},
         {0, 0, 0}},
        {"two standing that overlap push each other", {Standing(0), Standing(0.7f)}, {0, 0}},
        {"two standing apart", {Standing(0), Standing(1.0f), Standing(-1.0f, 3)}, {1, 1, 1}},
        // A line a metre a slot with a walker touching its tail: each round can pass a push
        // one place on, so the first three may move and the rest stay out.
        {"a line behind a walker",
         {Walking(0), Standing(0.8f), Standing(1.8f), Standing(2.8f), Standing(3.8f),
          Standing(4.8f)},
         {0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SittingOut(c.bodies), c.expected);
    }
}

TEST(NavCrowdReachTest, FindsTheSameFarApartAsInOneCell) {
    // Bodies spread over a large floor, in cells of their own and across cell edges.
    std::vector<CrowdBody> bodies;
    bodies.reserve(42);
    for (int i = 0; i < 40; ++i) bodies.push_back(Standing(static_cast<float>(i) * 7.3f, -50.0f));
    bodies.push_back(Walking(-0.2f, -50.0f));
    bodies.push_back(Walking(7.3f * 20 + 0.5f, -50.0f));
    const std::vector<std::uint8_t> out = SittingOut(bodies);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[static_cast<std::size_t>(i)], i == 0 || i == 20 ? 0 : 1);
    }
}

// A few dozen bodies are paired one by one and a crowd through cells: the same bodies give the
// same answer either way, whoever else stands far off.
TEST(NavCrowdReachTest, FewAndManyBodiesGiveTheSameAnswer) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> at(0.0f, 15.0f);
    std::vector<CrowdBody> few;
    few.reserve(30);
    for (int i = 0; i < 30; ++i)
        few.push_back(i % 3 == 0 ? Walking(at(rng), at(rng)) : Standing(at(rng), at(rng)));
    const std::vector<std::uint8_t> alone = SittingOut(few);
    EXPECT_NE(std::count(alone.begin(), alone.end(), 1), 0);
    EXPECT_NE(std::count(alone.begin(), alone.end(), 0), 0);

    std::vector<CrowdBody> many = few;
    for (int i = 0; i < 40; ++i) many.push_back(Standing(1000.0f + 3.0f * static_cast<float>(i)));
    const std::vector<std::uint8_t> among = SittingOut(many);
    EXPECT_EQ(std::vector<std::uint8_t>(among.begin(), among.begin() + 30), alone);
    EXPECT_EQ(std::count(among.begin() + 30, among.end(), 1), 40);
}

}  // namespace
}  // namespace nav_crowd_reach_test
}  // namespace bistro::platform

#pragma once
// Which standing agents no other agent can touch during one DetourCrowd update.
//
// Detour resolves overlaps in four rounds after it has moved the walking agents, and
// pushes every agent it simulates, standing ones included (we put those back on their spot
// afterwards). An agent that overlaps no one at the start of the first three rounds is never
// pushed before the last, so the others see it on its spot all along, and its own push in
// the last round is undone. Taking such an agent out of the update (a static obstacle the
// others still see and avoid) therefore leaves every other agent's movement exactly as it
// was. This works out, from where the agents stand before the update, bounds on how far
// each can have moved by the start of each round, and so which standing agents are sure to
// overlap no one.
//
// Plain data, no Detour: positions are seen from above (x, z), lengths in metres.
#include <cstdint>
#include <vector>

namespace bistro::platform {

struct CrowdBody {
    float x = 0.0f, z = 0.0f;
    float radius = 0.0f;
    // How far the update's own step may carry it before the rounds: speed times the frame
    // for a walking agent, 0 for one standing.
    float stride = 0.0f;
    // How far one round may push it at most.
    float push = 0.0f;
    bool standing = false;
};

class CrowdReach {
public:
    // Detour moves an agent in one round by the average of 0.35 of its overlaps (and by 1%
    // of its desired velocity when two stand on the same point).
    static float MaxPush(float radius, float widestRadius, float speed) {
        return 0.35f * (radius + widestRadius) + 0.01f * speed;
    }

    // untouchable[i] is 1 for each standing body that nothing can reach in the first three
    // rounds, else 0. The vectors are kept between calls to save their allocations.
    void Find(const std::vector<CrowdBody>& bodies, std::vector<std::uint8_t>& untouchable);

private:
    // The bodies bucketed in square cells at least as wide as the reach (counting sort).
    std::vector<std::uint32_t> cellOf_, cellStart_, sorted_, fill_;
    std::vector<std::uint32_t> pairs_;  // i, j for each pair near enough to matter
    std::vector<float> reach_;          // how far each may go by the start of the last round
    std::vector<float> moved_, next_;
};

}  // namespace bistro::platform

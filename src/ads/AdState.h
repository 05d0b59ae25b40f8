#pragma once
// Where one engine's ad of one kind stands.

namespace bistro::ads {

enum class AdState {
    None = 0,  // nothing loaded; a load is due
    Loading = 1,
    Ready = 2,
    Showing = 3,
    Completed = 4,  // rewarded only: the player earned the reward
    Closed = 5,     // closed before completion
};

}  // namespace bistro::ads

#pragma once
// The next step of the loop the cook is in, as the autoplayer would take it, for showing a
// player the way: the shelf for what a station lacks, the station, the serving table, the
// cash, the register, or the cheapest pad the purse pays for whole. It keeps a step until
// that step is over (as a chore of the autoplayer's is), so that the goal does not flicker,
// keeps it while a station holds the cook, looks for the next one in the same frame the last
// ends, and never walks: the player does.
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "autoplay/CookHands.h"
#include "autoplay/LeaveAloneMemory.h"
#include "autoplay/Spots.h"
#include "autoplay/WorldView.h"
#include "autoplay/chores/Chore.h"

namespace bistro::autoplay {

class GoalFinder {
public:
    explicit GoalFinder(platform::Application& app)
        : app_(app), view_(app), hands_(view_), spots_(app) {}

    // Once a frame.
    void Update();
    // Something changed the layout (an unlock, a load): look again at the next update.
    void Invalidate() { rescan_ = true; }

    // The step in hand, if any, and the point to show: the middle of where to stand for it,
    // or where the cook stands while a station they walked into unasked holds them.
    const Chore* Current() const { return chore_.get(); }
    std::optional<glm::vec3> GoalPoint() const;

private:
    ChoreContext Context(double now);
    std::unique_ptr<Chore> Choose(ChoreContext& ctx);

    platform::Application& app_;
    WorldView view_;
    CookHands hands_;
    Spots spots_;
    LeaveAloneMemory leftAlone_;
    std::unique_ptr<Chore> chore_;
    double nextThink_ = 0.0;
    double nextScan_ = 0.0;
    bool rescan_ = true;
    bool cooking_ = false;  // the cook is at a station that has taken them
    glm::vec3 cookPos_{0.0f};
};

}  // namespace bistro::autoplay

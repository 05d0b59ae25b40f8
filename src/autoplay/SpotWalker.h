#pragma once
// Takes the cook to the spot of the chore in hand and keeps it standing there: standing
// still inside a station's volume is what makes the station act. A chore may ask to step
// out of the volume and back in (a station that did not see the cook arrive).
namespace bistro::platform {
class Application;
}  // namespace bistro::platform

namespace bistro::characters {
class Humanoid_Player;
}  // namespace bistro::characters

namespace bistro::autoplay {

class Chore;
class Steering;
struct ChoreContext;

class SpotWalker {
public:
    // How near the point the walk ends.
    static constexpr float kArriveToleranceMetres = 0.15f;  // metres [Limit: > 0]
    // How far past the volume's edge the cook steps out, and how near that it must get.
    static constexpr float kStepOutMetres = 0.8f;           // metres [Limit: > 0]
    static constexpr float kStepOutToleranceMetres = 0.2f;  // metres [Limit: > 0]
    // How far from the step-out point the mesh is searched for a place to stand.
    static constexpr float kStepOutSearchMetres = 2.0f;  // metres [Limit: > 0]

    SpotWalker(platform::Application& app, Steering& steering) : app_(app), steering_(steering) {}

    // Once a frame while a chore is in hand and no station holds the cook, before the
    // steering's update.
    void Carry(Chore& chore, const characters::Humanoid_Player& cook, const ChoreContext& ctx);

private:
    platform::Application& app_;
    Steering& steering_;
};

}  // namespace bistro::autoplay

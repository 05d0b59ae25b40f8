#pragma once
// Buying an upgrade on the upgrade screen, as a player does: a tap on the lit upgrade button,
// a tap on the cheapest level the purse covers, and, once the screen is back from showing
// the upgraded station or worker, a tap on its close button. The cook stands still meanwhile.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::shop {
class ShowUpgradeScreenButton;
}  // namespace bistro::shop

namespace bistro::autoplay {

class UpgradeChore final : public Chore {
public:
    static constexpr const char* kName = "buy upgrade";
    // A level is bought only while it costs at most this share of the cash held, so that
    // the savings for the next pad keep growing: with it world 1 is built as fast as
    // without upgrades, and no wait between two pads grows past four minutes.
    static constexpr double kShareOfCash = 0.15;  // fraction [Limit: 0..1]
    // The longest wait for the screen to open, a level to land or the screen to close.
    static constexpr double kStepSeconds = 3.0;  // seconds [Limit: > 0]
    // The longest wait for the screen to come back after the camera visit.
    static constexpr double kReturnSeconds = 6.0;  // seconds [Limit: > 0]
    // The finger that taps, apart from the one that steers.
    static constexpr int kTapFinger = 1;

    // The upgrade button, when it is lit and the cheapest level within reach is cheap enough.
    static std::unique_ptr<Chore> Choose(ChoreContext& ctx);
    // The close button of a screen left open (a tap that missed, an advertisement that never
    // came): while the screen is up no walk can start, so it comes before every other chore.
    static std::unique_ptr<Chore> ChooseToCloseAnOpenScreen(ChoreContext& ctx);

    UpgradeChore(const Spot& spot, double now, shop::ShowUpgradeScreenButton* button);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    enum class Step { Open, WaitOpen, Buy, WaitLevel, WaitReturn, Close, WaitClosed };

    bool Done(const ChoreContext& ctx) override;
    void Tap(const platform::Component& element);
    void Next(Step step, double now);

    platform::Ref<shop::ShowUpgradeScreenButton> button_;
    Step step_ = Step::Open;
    double stepStarted_ = 0.0;
    std::optional<glm::vec2> liftAt_;  // a press waiting for its release
    std::string boughtKey_;
    int boughtFrom_ = 0;
};

}  // namespace bistro::autoplay

/*
 * Buys one upgrade level through the user interface by pressing and releasing a finger on screen
 * elements. Choose decides from the prices in the packs whether a purchase is worthwhile, and Done
 * then runs a step machine, one step per call: open, buy, wait for the panel to hide and return,
 * close. Tap only presses; the next call of Done releases before any further step runs. The
 * panel's active state is what moves the waiting steps on, with time limits for when it does not
 * change.
 */
#include "autoplay/chores/UpgradeChore.h"

#include <climits>

#include "autoplay/LeaveAloneMemory.h"
#include "autoplay/WorldView.h"
#include "platform/core/Application.h"
#include "platform/input/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShowUpgradeScreenButton.h"
#include "shop/UpgradeInfoDisplayer.h"
#include "shop/UpgradePanel.h"
#include "shop/UpgradeScreen.h"

namespace bistro::autoplay {

using platform::Application;
using platform::Component;

namespace {

// Callers test IsActive() on the result, and Done ends the chore on null, so a panel that is
// closed must be found as well.
shop::UpgradePanel* Panel() {
    return Application::Current().FindObjectOfType<shop::UpgradePanel>(true);
}

// The cheapest next level of the packs in the world.
int CheapestLevel() {
    // INT_MAX stands for no level to buy, whether the screen is absent or no unlocked pack has an
    // upgrade left; Choose tests for it.
    const auto* screen = Application::Current().FindObjectOfType<shop::UpgradeScreen>(true);
    int cheapest = INT_MAX;
    if (!screen) return cheapest;
    for (const progression::UpgradePack* pack : screen->GetAll()) {
        if (!pack || !pack->IsUnlocked) continue;
        for (const frame::UpgradeInfo* u : pack->upgrades)
            if (u && u->HasUpgrade()) cheapest = std::min(cheapest, u->UpgradePrice());
    }
    return cheapest;
}

// The row of the cheapest level the purse covers now, on the open screen.
shop::UpgradeInfoDisplayer* CheapestAffordableRow() {
    shop::UpgradeInfoDisplayer* best = nullptr;
    for (shop::UpgradeInfoDisplayer* row :
         Application::Current().FindObjectsOfType<shop::UpgradeInfoDisplayer>()) {
        const frame::UpgradeInfo* u = row->UpgradeInfo();
        // A row without a button is passed over because the Buy step dereferences the button to
        // tap it.
        if (!u || !row->IsUnlocked() || !u->HasUpgrade() || !row->IsAffordable() || !row->button)
            continue;
        // Among prices 40, 25 and 25 the first row at 25 wins, since an equal price does not
        // replace it.
        if (!best || u->UpgradePrice() < best->UpgradeInfo()->UpgradePrice()) best = row;
    }
    return best;
}

}  // namespace

UpgradeChore::UpgradeChore(const Spot& spot, double now, shop::ShowUpgradeScreenButton* button)
    : Chore(spot, now), button_(button) {}

const Component* UpgradeChore::Target() const {
    return button_.Get();
}

std::unique_ptr<Chore> UpgradeChore::Choose(ChoreContext& ctx) {
    auto* button = Application::Current().FindObjectOfType<shop::ShowUpgradeScreenButton>();
    if (!button || !button->indicator || !button->indicator->activeInHierarchy() || !Panel())
        return nullptr;
    if (ctx.leftAlone.Contains(button, ctx.now)) return nullptr;
    const int cheapest = CheapestLevel();
    // With 1000 in cash the limit is 150: a level at 120 is bought, one at 200 is left for later.
    if (cheapest == INT_MAX || cheapest > kShareOfCash * ctx.view.Cash()) return nullptr;
    Spot here;
    here.point = ctx.cookPos;  // the cook stays where it is
    return std::make_unique<UpgradeChore>(here, ctx.now, button);
}

std::unique_ptr<Chore> UpgradeChore::ChooseToCloseAnOpenScreen(ChoreContext& ctx) {
    const shop::UpgradePanel* panel = Panel();
    if (!panel || !panel->IsActive()) return nullptr;
    Spot here;
    here.point = ctx.cookPos;
    auto chore = std::make_unique<UpgradeChore>(
        here, ctx.now, Application::Current().FindObjectOfType<shop::ShowUpgradeScreenButton>());
    // Starting at Close skips opening and buying. It also lets the chore run without an upgrade
    // button, which Done requires only in the steps before Close.
    chore->Next(Step::Close, ctx.now);
    return chore;
}

void UpgradeChore::Tap(const Component& element) {
    const auto* rect = element.GetComponent<platform::RectTransform>();
    const std::optional<platform::UiRect> onScreen = rect ? rect->ScreenRect() : std::nullopt;
    // Without a screen rectangle nothing is pressed and liftAt_ stays empty. The caller still
    // moves to its waiting step, whose time limit then applies.
    if (!onScreen) return;
    liftAt_ = onScreen->center();
    platform::Pointer::Of(Application::Current()).PointerDown(kTapFinger, *liftAt_);
}

void UpgradeChore::Next(Step step, double now) {
    step_ = step;
    stepStarted_ = now;
}

bool UpgradeChore::Done(const ChoreContext& ctx) {
    if (!Standing()) return false;
    // The release takes a whole call, so the step after a tap is first looked at one call later,
    // though its waiting time already runs from the press.
    if (liftAt_) {  // a finger is released in the tick after it pressed, as a tap is
        platform::Pointer::Of(Application::Current()).PointerUp(kTapFinger, *liftAt_);
        liftAt_.reset();
        return false;
    }
    shop::UpgradePanel* panel = Panel();
    shop::ShowUpgradeScreenButton* button = button_.Get();
    // The comparison relies on the order of the Step values: Close and WaitClosed must stay last.
    if (!panel || (!button && step_ < Step::Close)) return true;
    const double waited = ctx.now - stepStarted_;
    switch (step_) {
        case Step::Open:
            Tap(*button);
            Next(Step::WaitOpen, ctx.now);
            return false;
        case Step::WaitOpen:
            if (panel->IsActive()) Next(Step::Buy, ctx.now);
            // Set on each pass, so it turns true only when the panel is still closed after more
            // than 3 seconds.
            gaveUp = !panel->IsActive() && waited > kStepSeconds;
            return gaveUp;
        case Step::Buy:
            if (shop::UpgradeInfoDisplayer* row = CheapestAffordableRow()) {
                boughtKey_ = row->UpgradeInfo()->key;
                boughtFrom_ = row->UpgradeInfo()->Index();
                Tap(*row->button.Get());
                Next(Step::WaitLevel, ctx.now);
            } else {
                // Prices or cash may have changed since Choose, so finding no affordable row is a
                // normal outcome and the screen is simply closed.
                Next(Step::Close, ctx.now);
            }
            return false;
        case Step::WaitLevel: {
            const bool hidden = !panel->IsActive();
            // A hidden panel counts as progress and leads to the wait for its return. One still
            // showing after 3 seconds is closed, and no second purchase is tried.
            if (hidden) {
                lastProgress = ctx.now;
                Next(Step::WaitReturn, ctx.now);
            } else if (waited > kStepSeconds) {
                Next(Step::Close, ctx.now);
            }
            return false;
        }
        case Step::WaitReturn:
            if (panel->IsActive()) Next(Step::Close, ctx.now);
            // If the panel stays away for over 6 seconds the chore ends without setting gaveUp. A
            // screen that appears later is picked up by ChooseToCloseAnOpenScreen.
            return !panel->IsActive() && waited > kReturnSeconds;
        case Step::Close:
            if (!panel->IsActive()) return true;
            // Without a close button there is no tap, and WaitClosed gives up after its time limit
            // unless the panel closes by itself.
            if (panel->closeButton) Tap(*panel->closeButton.Get());
            Next(Step::WaitClosed, ctx.now);
            return false;
        case Step::WaitClosed:
            if (!panel->IsActive()) return true;
            gaveUp = waited > kStepSeconds;
            return gaveUp;
    }
    return true;
}

}  // namespace bistro::autoplay

/*
 * Acts as an ad network driven by the game clock. Each format has a slot that Load fills after a
 * countdown; Show takes a full-screen ad out of its slot and puts it on screen, one at a time,
 * while the banner is tracked separately. Tick moves everything on: it runs the queued answers,
 * then the loads, then the ad on screen. Answers queued with Later arrive in a later frame,
 * whereas a load that ran its countdown calls back directly from Tick.
 */
#include "platform/sdk/HouseAdNetwork.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/data/BoundedJson.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"

namespace bistro::platform {

// The match is exact, so "Slow" with a capital counts as unknown.
HouseAdSettings HouseAdSettings::Parse(std::string_view text) {
    HouseAdSettings s;
    if (text.empty() || text == "fill") return s;
    if (text == "nofill")
        s.mode = HouseAdMode::NoFill;
    else if (text == "loadfail")
        s.mode = HouseAdMode::LoadFail;
    else if (text == "showfail")
        s.mode = HouseAdMode::ShowFail;
    else if (text == "slow")
        s.mode = HouseAdMode::Slow;
    else
        Log::Warning(
            "{}: unknown setting \"{}\" (fill, nofill, loadfail, showfail or slow); "
            "ads fill",
            kVariable, Excerpt(text));
    return s;
}

HouseAdSettings HouseAdSettings::FromEnvironment() {
    const char* value = std::getenv(kVariable);
    return Parse(value ? std::string_view(value) : std::string_view());
}

HouseAdLayout::HouseAdLayout(glm::vec2 size) {
    // Sizes follow the shorter side. On 1920 x 1080 the button is 108 and the margin 43.2, so it
    // spans x 1768.8 to 1876.8 and y 928.8 to 1036.8. The banner is 64.8 high; its minimum of 24
    // takes over below a height of 400.
    const float side = std::min(size.x, size.y);
    const float button = side * 0.1f;
    const float margin = side * 0.04f;
    closeButton = {{size.x - margin - button, size.y - margin - button},
                   {size.x - margin, size.y - margin}};
    banner = {{0.0f, 0.0f}, {size.x, std::max(24.0f, size.y * 0.06f)}};
    artCenter = {size.x * 0.5f, size.y * 0.55f};
    artRadius = side * 0.3f;
}

HouseAdNetwork::HouseAdNetwork(Application& app, HouseAdSettings settings, bool attended)
    : app_(app), settings_(settings), attended_(attended) {}

// Stamped with the current frame, which RunPending compares so that the call waits for a later
// one.
void HouseAdNetwork::Later(std::function<void()> call) {
    pending_.push_back({app_.time().frameCount, std::move(call)});
}

void HouseAdNetwork::Initialize(std::function<void()> done) {
    if (done) Later(std::move(done));
}

void HouseAdNetwork::Load(AdFormat format, const std::string& /*adUnitId*/, LoadCallback done) {
    FormatSlot& slot = Slot(format);
    // A new load gives up the ad already held for this format.
    slot.loaded = false;
    if (settings_.mode == HouseAdMode::LoadFail) {
        slot.loading = false;
        Later([done = std::move(done)] {
            if (done) done(false, "network error");
        });
        return;
    }
    slot.loading = true;
    slot.loadLeft = settings_.mode == HouseAdMode::Slow ? kSlowLoadSeconds : kLoadSeconds;
    slot.loadDone = std::move(done);
}

void HouseAdNetwork::Show(AdFormat format, AdShowListener listener) {
    FormatSlot& slot = Slot(format);
    if (format == AdFormat::Banner) {
        // A banner stays loaded after it is shown, so it can be hidden and shown again without
        // another load. Its clock restarts only if it was hidden.
        if (!slot.loaded) return;
        if (!bannerShown_) bannerElapsed_ = 0.0;
        bannerShown_ = true;
        ++slot.shows;
        if (listener.paid) Later([paid = listener.paid] { paid({0, "USD", 3}); });
        return;
    }
    const char* error = nullptr;
    if (!slot.loaded)
        error = "no ad loaded";
    else if (showing_)
        error = "another ad is on screen";
    else if (settings_.mode == HouseAdMode::ShowFail)
        error = "the ad could not be shown";
    // An ad refused because another is on screen stays loaded and can be shown afterwards.
    if (error) {
        // A failed show uses up the loaded ad, as networks do.
        if (!showing_) slot.loaded = false;
        Later([failed = std::move(listener.failedToShow), e = std::string(error)] {
            if (failed) failed(e);
        });
        return;
    }
    slot.loaded = false;
    ++slot.shows;
    showing_ = Showing{format, 0.0, false, nextArt_, std::move(listener)};
    // Successful full-screen shows go through the art as 0, 1, 2, 0; failed ones do not advance
    // it.
    nextArt_ = (nextArt_ + 1) % kArtCount;
    // House ads earn nothing, and say so precisely.
    if (showing_->listener.paid) Later([paid = showing_->listener.paid] { paid({0, "USD", 3}); });
}

void HouseAdNetwork::HideBanner() {
    bannerShown_ = false;
}

bool HouseAdNetwork::Close() {
    if (!showing_) return false;
    if (!ViewOf(*showing_).closeShown) return false;
    EndShowing();
    return true;
}

// Needs an ad on screen; callers check showing_ first.
void HouseAdNetwork::EndShowing() {
    // The listener may start the next load or show: take the ad off the screen first.
    AdShowListener listener = std::move(showing_->listener);
    showing_.reset();
    if (listener.closed) Later(std::move(listener.closed));
}

void HouseAdNetwork::Tick(float deltaTime) {
    // Runs before the steps below, so an answer they queue waits for a later frame. A negative
    // frame time counts as zero.
    RunPending();
    const double dt = std::max(0.0, static_cast<double>(deltaTime));
    AdvanceLoads(dt);
    AdvanceShowing(dt);
    if (bannerShown_) bannerElapsed_ += dt;
}

void HouseAdNetwork::RunPending() {
    const std::int64_t frame = app_.time().frameCount;
    std::vector<Pending> due;
    // A call queued in frame 41 stays while the count is 41 and runs at 42. The due calls are
    // moved out before any runs, because a callback may queue more and so change pending_; the
    // stable partition keeps them in the order queued.
    auto notDue = [frame](const Pending& p) { return p.afterFrame >= frame; };
    auto split = std::stable_partition(pending_.begin(), pending_.end(), notDue);
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (Pending& p : due) p.call();
}

void HouseAdNetwork::AdvanceLoads(double dt) {
    for (FormatSlot& slot : slots_) {
        if (!slot.loading) continue;
        slot.loadLeft -= dt;
        if (slot.loadLeft > 0.0) continue;
        // The slot is settled and its callback taken out before the call, since the callback may
        // start the next load in this same slot. With steps of 0.4 a load of 1.0 s ends on the
        // third.
        slot.loading = false;
        const bool filled = settings_.mode != HouseAdMode::NoFill;
        slot.loaded = filled;
        LoadCallback done = std::move(slot.loadDone);
        slot.loadDone = nullptr;
        if (done) done(filled, filled ? std::string() : std::string("no fill"));
    }
}

void HouseAdNetwork::AdvanceShowing(double dt) {
    if (!showing_) return;
    showing_->elapsed += dt;
    if (showing_->format == AdFormat::Rewarded) {
        // The flag makes the reward come once per ad. It is queued before any closing, so the
        // listener hears of the reward first and the close second.
        if (!showing_->rewardEarned && showing_->elapsed >= kRewardedSeconds) {
            showing_->rewardEarned = true;
            if (showing_->listener.rewarded) Later(showing_->listener.rewarded);
        }
        if (!attended_ && showing_->rewardEarned) EndShowing();
    } else if (!attended_ && showing_->elapsed >= kUnattendedInterstitialSeconds) {
        EndShowing();
    }
    if (!showing_ || !attended_) return;
    Pointer& pointer = Pointer::Of(app_);
    // Close checks that the button is already shown, so a press on its spot during an
    // interstitial's first 3 seconds does nothing.
    if (pointer.GetMouseButtonDown() &&
        HouseAdLayout(Screen::Of(app_).size()).closeButton.Contains(pointer.mousePosition()))
        Close();
}

// Close relies on the same closeShown that the view carries, so what is drawn and what can be
// pressed agree. For an interstitial, length is the wait for the close button, not the time until
// the ad ends.
AdView HouseAdNetwork::ViewOf(const Showing& s) const {
    AdView v;
    v.format = s.format;
    v.elapsed = s.elapsed;
    v.rewardEarned = s.rewardEarned;
    v.artIndex = s.artIndex;
    if (s.format == AdFormat::Rewarded) {
        v.length = kRewardedSeconds;
        v.closeShown = true;  // closing early is the player's choice; it forfeits the reward
    } else {
        v.length = kCloseAfterSeconds;
        v.closeShown = s.elapsed >= kCloseAfterSeconds;
    }
    return v;
}

std::optional<AdView> HouseAdNetwork::FullScreen() const {
    if (!showing_) return std::nullopt;
    return ViewOf(*showing_);
}

std::optional<AdView> HouseAdNetwork::Banner() const {
    if (!bannerShown_) return std::nullopt;
    AdView v;
    v.format = AdFormat::Banner;
    v.elapsed = bannerElapsed_;
    v.closeShown = false;
    return v;
}

// A full-screen ad covers every point; a banner covers just its strip, so size must be that of the
// screen the point belongs to.
bool HouseAdNetwork::Covers(glm::vec2 point, glm::vec2 size) const {
    return showing_ || (bannerShown_ && HouseAdLayout(size).banner.Contains(point));
}

}  // namespace bistro::platform

/*
 * Keeps one consent service per Application and implements the desktop one, whose answer comes
 * from the environment or, with the dialog on, from the saved preferences. Requests never call
 * back directly: they queue the callback, and Tick, driven by a frame system after each update,
 * runs it in a later frame. The same Tick turns a press on the open form into Choose, which stores
 * the answer and queues the form's callback.
 */
#include "platform/sdk/ConsentService.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/core/Application.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/ui/PointerOverInterface.h"

namespace bistro::platform {

namespace {

// The ticker and the screen cover keep a reference to this slot, not to the service, so they go on
// working when Set replaces it.
struct ConsentSlot {
    std::unique_ptr<ConsentService> service;
    bool tickerAdded = false;
};

class ConsentTicker final : public FrameSystem {
public:
    explicit ConsentTicker(ConsentSlot& slot) : slot_(slot) {}
    void OnAfterUpdate(float /*deltaTime*/) override {
        if (slot_.service) slot_.service->Tick();
    }

private:
    ConsentSlot& slot_;
};

ConsentSlot& ConsentSlotOf(Application& app) {
    ConsentSlot& slot = app.State<ConsentSlot>();
    // A flag apart from `service`, so that replacing the service doesn't add a second ticker and
    // cover.
    if (!slot.tickerAdded) {
        slot.tickerAdded = true;
        app.AddSystem(std::make_unique<ConsentTicker>(slot));
        // The dialog dims the whole game: every press is its own.
        ScreenCovers::Add(
            app, [&slot](glm::vec2) { return slot.service && slot.service->FormShowing(); });
    }
    return slot;
}

constexpr const char* kGranted = "granted";
constexpr const char* kDenied = "denied";

}  // namespace

ConsentService& ConsentService::Of(Application& app) {
    ConsentSlot& slot = ConsentSlotOf(app);
    if (!slot.service) slot.service = std::make_unique<DesktopConsent>(app, false);
    return *slot.service;
}

void ConsentService::Set(Application& app, std::unique_ptr<ConsentService> service) {
    // Destroys the previous service, so references obtained from Of before this call are dead.
    // After a null service the next Of makes the default one.
    ConsentSlotOf(app).service = std::move(service);
}

ConsentDialogLayout::ConsentDialogLayout(float width, float height) {
    // Sized to its texts (AdOverlay.cpp places them by the smaller side) and its buttons.
    const float side = std::min(width, height);
    const float w = width * 0.84f;
    const float h = std::min(height * 0.42f, side * 0.66f);
    panel = {(width - w) * 0.5f, (height - h) * 0.5f, (width + w) * 0.5f, (height + h) * 0.5f};
    const float bh = side * 0.12f;
    const float gap = w * 0.05f;
    // Three gaps: left, middle and right. At 1080x1920 the panel is 907.2 wide, the gap 45.36 and
    // each button 385.56.
    const float bw = (w - 3.0f * gap) * 0.5f;
    const float by = panel.y0 + gap;
    deny = {panel.x0 + gap, by, panel.x0 + gap + bw, by + bh};
    allow = {panel.x1 - gap - bw, by, panel.x1 - gap, by + bh};
}

DesktopConsent::DesktopConsent(Application& app, bool dialog) : app_(app), dialog_(dialog) {
    const char* env = std::getenv(kVariable);
    if (env && std::string_view(env) == kDenied) environment_ = Answer::Denied;
}

DesktopConsent::Answer DesktopConsent::answer() const {
    if (!dialog_) return environment_;
    const std::string stored = app_.prefs().GetString(kPrefKey, "");
    if (stored == kGranted) return Answer::Granted;
    if (stored == kDenied) return Answer::Denied;
    // Any other stored text counts as no answer, so the form is shown again.
    return Answer::None;
}

void DesktopConsent::Later(std::function<void()> call) {
    // Stamped with the current frame; Tick runs only entries from earlier frames, so a call queued
    // in frame 10 runs in frame 11 at the soonest, never inside the request itself.
    pending_.emplace_back(app_.time().frameCount, std::move(call));
}

void DesktopConsent::RequestInfoUpdate(Callback done) {
    Later([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

void DesktopConsent::LoadAndShowFormIfRequired(Callback done) {
    if (!dialog_ || answer() != Answer::None) {
        RequestInfoUpdate(std::move(done));
        return;
    }
    ShowPrivacyOptionsForm(std::move(done));
}

bool DesktopConsent::CanRequestAds() const {
    return answer() == Answer::Granted;
}

bool DesktopConsent::PrivacyOptionsRequired() const {
    return dialog_;
}

void DesktopConsent::ShowPrivacyOptionsForm(Callback done) {
    if (!dialog_) {
        Later([done = std::move(done)] {
            if (done) done(std::string("no consent dialog in this run"));
        });
        return;
    }
    if (formDone_) {
        // One form at a time: the later caller hears that it was not shown.
        Later([done = std::move(done)] {
            if (done) done(std::string("the consent form is already on screen"));
        });
        return;
    }
    // A non-empty formDone_ is also the mark that the form is open, so a caller without a callback
    // gets one that does nothing.
    formDone_ = done ? std::move(done) : Callback([](const std::optional<std::string>&) {});
}

bool DesktopConsent::Choose(bool granted) {
    if (!formDone_) return false;
    app_.prefs().SetString(kPrefKey, granted ? kGranted : kDenied);
    // Saved before the callback is queued, so whoever hears of the answer finds it stored.
    app_.SaveNow();
    Callback done = std::move(formDone_);
    // A moved-from std::function has an unspecified state; the explicit null is what closes the
    // form.
    formDone_ = nullptr;
    Later([done = std::move(done)] { done(std::nullopt); });
    return true;
}

void DesktopConsent::Tick() {
    const std::int64_t frame = app_.time().frameCount;
    // Due calls are taken out before any of them runs: a callback may queue another through Later,
    // which would invalidate the iterators over pending_.
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->first < frame) {
            due.push_back(std::move(it->second));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& call : due) call();
    if (!formDone_) return;
    Pointer& pointer = Pointer::Of(app_);
    if (!pointer.GetMouseButtonDown()) return;
    const glm::vec2 size = Screen::Of(app_).size();
    const ConsentDialogLayout layout(size.x, size.y);
    const glm::vec2 p = pointer.mousePosition();
    if (layout.allow.Contains(p.x, p.y))
        Choose(true);
    else if (layout.deny.Contains(p.x, p.y))
        Choose(false);
}

}  // namespace bistro::platform

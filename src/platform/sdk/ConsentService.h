#pragma once
// The player's consent to personalised ads, asked before any ad is requested. The phone's
// consent library shows its own form; the desktop shows a dialog in the game window, stores
// the answer in the preference store and can show it again from the settings. Every answer
// comes on the main thread in a later frame than the call.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bistro::platform {

class Application;

class ConsentService {
public:
    // No error, or what went wrong.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentService() = default;

    // Brings the consent information up to date (whether a form is needed).
    virtual void RequestInfoUpdate(Callback done) = 0;
    // Shows the form when the player has not answered yet; `done` when it is dismissed or
    // was not needed.
    virtual void LoadAndShowFormIfRequired(Callback done) = 0;
    // Whether ads may be requested now.
    virtual bool CanRequestAds() const = 0;
    // Whether the player must be offered a way back to the form (the settings button).
    virtual bool PrivacyOptionsRequired() const = 0;
    // Shows the form again; `done` when it is dismissed.
    virtual void ShowPrivacyOptionsForm(Callback done) = 0;

    // Advanced once a frame, after the Update hooks.
    virtual void Tick() {}
    // Whether the form is on screen (the window draws it).
    virtual bool FormShowing() const { return false; }

    // The application's service: an automatic one (consent given unless BISTRO_CONSENT is
    // "denied") unless Set replaced it; the window installs the dialog.
    static ConsentService& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<ConsentService> service);
};

// Where the dialog's parts sit on a screen of `size` pixels (origin bottom-left).
struct ConsentDialogLayout {
    struct Box {
        float x0, y0, x1, y1;
        bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    };
    explicit ConsentDialogLayout(float width, float height);
    Box panel;
    Box allow;
    Box deny;
};

// The desktop's consent. With a dialog, the stored answer (preference "adConsent":
// "granted" or "denied") stands until the player changes it from the settings, and a
// player who has not answered is asked by the dialog. Without one (headless runs, the
// autoplayer), the answer is the environment's and nothing is stored.
class DesktopConsent final : public ConsentService {
public:
    static constexpr const char* kPrefKey = "adConsent";
    static constexpr const char* kVariable = "BISTRO_CONSENT";

    enum class Answer { None, Granted, Denied };

    DesktopConsent(Application& app, bool dialog);

    void RequestInfoUpdate(Callback done) override;
    void LoadAndShowFormIfRequired(Callback done) override;
    bool CanRequestAds() const override;
    bool PrivacyOptionsRequired() const override;
    void ShowPrivacyOptionsForm(Callback done) override;
    void Tick() override;
    bool FormShowing() const override { return formDone_ != nullptr; }

    // What the dialog's buttons do; false when no form is on screen.
    bool Choose(bool granted);
    Answer answer() const;

private:
    void Later(std::function<void()> call);

    Application& app_;
    bool dialog_;
    Answer environment_ = Answer::Granted;
    Callback formDone_;
    std::vector<std::pair<std::int64_t, std::function<void()>>> pending_;
};

}  // namespace bistro::platform

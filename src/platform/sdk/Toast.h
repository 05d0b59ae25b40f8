#pragma once
// A short message over the game that goes away by itself ("Copied", "No connection"). Phones
// show their system toast; the desktop keeps the message for the window to draw and logs it;
// tests record the messages.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bistro::platform {

class Application;
struct Time;

class Toast {
public:
    virtual ~Toast() = default;
    virtual void Show(const std::string& message) = 0;
    // The message the window draws now, if any; platforms that draw their own say none.
    virtual std::optional<std::string> Showing() const { return std::nullopt; }

    // The application's toast: the desktop one unless Set replaced it.
    static Toast& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<Toast> toast);
};

// Keeps the latest message for kSeconds of real time; a newer one replaces it at once.
class DesktopToast final : public Toast {
public:
    static constexpr double kSeconds = 2.0;

    explicit DesktopToast(const Time& time) : time_(time) {}
    void Show(const std::string& message) override;
    std::optional<std::string> Showing() const override;

private:
    const Time& time_;
    std::string message_;
    double expiresAt_ = 0.0;  // realtimeSinceStartup
};

class RecordingToast final : public Toast {
public:
    void Show(const std::string& message) override { messages_.push_back(message); }
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

}  // namespace bistro::platform

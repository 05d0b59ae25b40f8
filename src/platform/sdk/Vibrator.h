#pragma once
// The device's vibration motor. On phones it is the system vibrator service; the desktop
// build rumbles the first game controller; tests record the requests.
#include <cstdint>
#include <memory>
#include <vector>

namespace bistro::platform {

class Application;

class Vibrator {
public:
    // The amplitude that asks for the device's own default strength.
    static constexpr int kDefaultAmplitude = -1;
    // Platform versions above this one take one-shot effects with an amplitude; older ones
    // only a plain duration.
    static constexpr int kLastPlainDurationApiLevel = 25;

    virtual ~Vibrator() = default;
    virtual bool HasVibrator() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // amplitude 1..255, or kDefaultAmplitude.
    virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
    virtual void Cancel() = 0;
    virtual int ApiLevel() const = 0;
    virtual int DefaultAmplitude() const { return kDefaultAmplitude; }

    // The application's vibrator: the desktop one unless Set replaced it.
    static Vibrator& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<Vibrator> vibrator);
};

// Rumbles the first SDL game controller that can rumble; without one HasVibrator is false
// and requests do nothing. Looks for a controller again when the last one was unplugged.
class DesktopVibrator final : public Vibrator {
public:
    DesktopVibrator();
    ~DesktopVibrator() override;
    DesktopVibrator(const DesktopVibrator&) = delete;
    DesktopVibrator& operator=(const DesktopVibrator&) = delete;

    bool HasVibrator() override;
    void Vibrate(std::int64_t milliseconds) override;
    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override;
    void Cancel() override;
    // The desktop takes amplitudes, as newer phones do.
    int ApiLevel() const override { return 33; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Remembers every request. Whether it has a vibrator and its API level are set by the test.
class RecordingVibrator final : public Vibrator {
public:
    struct Request {
        enum class Kind { Duration, OneShot, Cancel };
        Kind kind;
        std::int64_t milliseconds = 0;
        int amplitude = 0;
    };

    bool hasVibrator = true;
    int apiLevel = 30;
    int defaultAmplitude = kDefaultAmplitude;

    bool HasVibrator() override { return hasVibrator; }
    void Vibrate(std::int64_t milliseconds) override {
        requests_.push_back({Request::Kind::Duration, milliseconds, 0});
    }
    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override {
        requests_.push_back({Request::Kind::OneShot, milliseconds, amplitude});
    }
    void Cancel() override { requests_.push_back({Request::Kind::Cancel, 0, 0}); }
    int ApiLevel() const override { return apiLevel; }
    int DefaultAmplitude() const override { return defaultAmplitude; }

    const std::vector<Request>& requests() const { return requests_; }

private:
    std::vector<Request> requests_;
};

}  // namespace bistro::platform

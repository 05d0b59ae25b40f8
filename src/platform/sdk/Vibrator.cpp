/*
 * Turns vibration requests into rumble on an SDL game controller. Each request converts its
 * strength and duration to SDL's ranges and then asks Impl for a controller, which starts SDL's
 * controller subsystem on first need and searches again while none is held. Without a controller
 * the request is dropped.
 */
#include "platform/sdk/Vibrator.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::platform {

namespace {

struct VibratorSlot {
    std::unique_ptr<Vibrator> vibrator;
};

// The strength of kDefaultAmplitude on a controller motor, of 0xFFFF.
constexpr Uint16 kDefaultRumble = 0xC000;

Uint16 RumbleOf(int amplitude) {
    // Tested before the clamp, which would turn -1 into 0, no rumble at all.
    if (amplitude == Vibrator::kDefaultAmplitude) return kDefaultRumble;
    // Scales 0..255 to 0..65535: 128 gives 32896 and 255 gives 65535.
    return static_cast<Uint16>(std::clamp(amplitude, 0, 255) * 0xFFFF / 255);
}

Uint32 DurationOf(std::int64_t milliseconds) {
    // Clamped before narrowing, so a negative duration becomes 0 and an overlong one the maximum
    // instead of wrapping round.
    return static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, 0xFFFFFFFF));
}

}  // namespace

Vibrator& Vibrator::Of(Application& app) {
    VibratorSlot& slot = app.State<VibratorSlot>();
    if (!slot.vibrator) slot.vibrator = std::make_unique<DesktopVibrator>();
    return *slot.vibrator;
}

void Vibrator::Set(Application& app, std::unique_ptr<Vibrator> vibrator) {
    app.State<VibratorSlot>().vibrator = std::move(vibrator);
}

struct DesktopVibrator::Impl {
    bool initialised = false;
    // Once set it stays set: a failed start of the subsystem is logged once and not tried again.
    bool failed = false;
    SDL_GameController* controller = nullptr;

    SDL_GameController* Controller() {
        if (failed) return nullptr;
        if (!initialised) {
            if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
                Log::Info("no game controllers ({}); vibration is off", SDL_GetError());
                failed = true;
                return nullptr;
            }
            initialised = true;
        }
        // An unplugged controller's handle must still be closed before another is searched for.
        if (controller && !SDL_GameControllerGetAttached(controller)) {
            SDL_GameControllerClose(controller);
            controller = nullptr;
        }
        if (controller) return controller;
        // Lets SDL refresh its device state before the devices are counted.
        SDL_GameControllerUpdate();
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* c = SDL_GameControllerOpen(i);
            if (!c) continue;
            if (SDL_GameControllerHasRumble(c)) {
                controller = c;
                break;
            }
            SDL_GameControllerClose(c);
        }
        return controller;
    }

    // Drives both motors at the same strength.
    void Rumble(Uint16 strength, Uint32 milliseconds) {
        if (SDL_GameController* c = Controller())
            SDL_GameControllerRumble(c, strength, strength, milliseconds);
    }
};

DesktopVibrator::DesktopVibrator() : impl_(std::make_unique<Impl>()) {}

DesktopVibrator::~DesktopVibrator() {
    // The controller is closed before its subsystem shuts down, and the shutdown happens only if
    // the start succeeded, because SDL counts the two against each other.
    if (impl_->controller) SDL_GameControllerClose(impl_->controller);
    if (impl_->initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool DesktopVibrator::HasVibrator() {
    return impl_->Controller() != nullptr;
}

void DesktopVibrator::Vibrate(std::int64_t milliseconds) {
    impl_->Rumble(kDefaultRumble, DurationOf(milliseconds));
}

void DesktopVibrator::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    impl_->Rumble(RumbleOf(amplitude), DurationOf(milliseconds));
}

void DesktopVibrator::Cancel() {
    // A new rumble replaces the running one, so zero strength stops it.
    impl_->Rumble(0, 0);
}

}  // namespace bistro::platform

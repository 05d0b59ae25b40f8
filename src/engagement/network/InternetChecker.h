#pragma once
// Follows the platform's own idea of whether a network is there, every frame, and quits
// the game when the device's back key is pressed, where the device has one (Android). On
// the desktop Escape stays the pause key of the window.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::engagement {

class InternetChecker final : public platform::Component {
public:
    static constexpr const char* kClassName = "InternetChecker";

    bool hasNetwork = false;

    // Reads the platform's reachability now.
    void CheckNow();
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Method("CheckNow", &InternetChecker::CheckNow);
    }
};

}  // namespace bistro::engagement

/*
 * Each frame either quits on the back key or copies the platform's reachability into hasNetwork,
 * which stays false until the first such read.
 */
#include "engagement/network/InternetChecker.h"

#include "platform/core/Application.h"
#include "platform/input/BackKey.h"
#include "platform/input/Keyboard.h"
#include "platform/net/NetworkReachability.h"

namespace bistro::engagement {

using namespace bistro::platform;

void InternetChecker::CheckNow() {
    hasNetwork = NetworkReachability::IsReachable();
}

void InternetChecker::Update() {
    if constexpr (kHasBackKey) {
        if (Keyboard::Of(app()).GetKeyDown(KeyCode::Escape)) {
            app().Quit();
            // On the quitting frame hasNetwork keeps its last value.
            return;
        }
    }
    CheckNow();
}

}  // namespace bistro::engagement

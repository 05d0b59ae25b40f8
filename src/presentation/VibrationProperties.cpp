/*
 * Plays the asset's duration at the manager's default amplitude, subject to its interval and
 * switch.
 */
#include "presentation/VibrationProperties.h"

#include "presentation/VibrationManager.h"

namespace bistro::presentation {

void VibrationProperties::Vibrate() {
    if (auto* m = MonetizationTools::VibrationManager::Instance()) m->CreateOneShot(duration);
}

}  // namespace bistro::presentation

/*
 * Loads and saves the amount as an integer preference, with defaultValue passed as the fallback.
 */
#include "frame/events/Cash.h"

namespace bistro::frame {

int Cash::LoadValue() {
    return platform::Application::Current().prefs().GetInt(kPrefsKey, defaultValue);
}

void Cash::SaveValue() {
    platform::Application::Current().prefs().SetInt(kPrefsKey, value());
}

}  // namespace bistro::frame

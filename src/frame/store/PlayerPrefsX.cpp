/*
 * Passes booleans through the current application's preference store as ints, encoding the default
 * the same way so that a missing key needs no separate check.
 */
#include "frame/store/PlayerPrefsX.h"

#include "platform/core/Application.h"

namespace bistro::frame {

void PlayerPrefsX::SetBool(const std::string& name, bool value) {
    platform::Application::Current().prefs().SetInt(name, value ? 1 : 0);
}

bool PlayerPrefsX::GetBool(const std::string& name, bool defaultValue) {
    return platform::Application::Current().prefs().GetInt(name, defaultValue ? 1 : 0) == 1;
}

}  // namespace bistro::frame

#pragma once
// Booleans in the preference store: int 1 for true, 0 for false. Only a stored 1 reads as
// true; a missing key (or one holding a non-int) reads as the default.
#include <string>

namespace bistro::frame {

class PlayerPrefsX {
public:
    static void SetBool(const std::string& name, bool value);
    static bool GetBool(const std::string& name) { return GetBool(name, false); }
    static bool GetBool(const std::string& name, bool defaultValue);
};

}  // namespace bistro::frame

#pragma once
// A shared web address that can be opened in the system's browser.
#include <string>

#include "frame/events/ScriptableValue.h"

namespace bistro::frame {

class ScriptableURL : public ScriptableValue<std::string> {
public:
    static constexpr const char* kClassName = "ScriptableURL";

    // Hands value to the application's URL opener; only http and https addresses open.
    void Open();
};

}  // namespace bistro::frame

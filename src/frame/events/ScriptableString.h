/*
 * A shared text slot; SetValue moves the string in, then notifies the listeners.
 */
#pragma once
#include <string>

#include "frame/events/ScriptableValue.h"

namespace bistro::frame {

class ScriptableString : public ScriptableValue<std::string> {
public:
    static constexpr const char* kClassName = "ScriptableString";
};

}  // namespace bistro::frame

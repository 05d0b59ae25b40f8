/*
 * A shared integer slot; SetValue stores the number, then notifies the listeners.
 */
#pragma once
#include "frame/events/ScriptableValue.h"

namespace bistro::frame {

class ScriptableInt : public ScriptableValue<int> {
public:
    static constexpr const char* kClassName = "ScriptableInt";
};

}  // namespace bistro::frame

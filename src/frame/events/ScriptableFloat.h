/*
 * A shared float slot; SetValue stores the number, then notifies the listeners.
 */
#pragma once
#include "frame/events/ScriptableValue.h"

namespace bistro::frame {

class ScriptableFloat : public ScriptableValue<float> {
public:
    static constexpr const char* kClassName = "ScriptableFloat";
};

}  // namespace bistro::frame

/*
 * A shared colour slot: components read one asset's value and hear each SetValue.
 */
#pragma once
#include "frame/events/ScriptableValue.h"
#include "platform/core/Color.h"

namespace bistro::frame {

class ScriptableColor : public ScriptableValue<platform::Color> {
public:
    static constexpr const char* kClassName = "ScriptableColor";
};

}  // namespace bistro::frame

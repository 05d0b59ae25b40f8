/*
 * A shared true-or-false slot whose listeners hear every write made through SetValue.
 */
#pragma once
#include "frame/events/ScriptableValue.h"

namespace bistro::frame {

class ScriptableBool : public ScriptableValue<bool> {
public:
    static constexpr const char* kClassName = "ScriptableBool";
};

}  // namespace bistro::frame

#pragma once
// A shared list value. T may be a pointer to a class that is only declared here
// (e.g. a list of world data assets); nothing below needs it complete until the class
// is described for the loader.
#include <cstddef>
#include <optional>
#include <vector>

#include "frame/events/ScriptableValue.h"
#include "platform/core/Application.h"

namespace bistro::frame {

template <class T>
class ScriptableValueList : public ScriptableValue<std::vector<T>> {
public:
    // Empty for an empty list; otherwise the element at an index drawn uniformly in
    // [0, count) with the application's random numbers.
    virtual std::optional<T> GetRandom() const {
        const std::vector<T>& list = this->value;
        if (list.empty()) return std::nullopt;
        const int count = static_cast<int>(list.size());
        const int index = platform::Application::Current().random().Range(0, count);
        return list[static_cast<std::size_t>(index)];
    }
};

}  // namespace bistro::frame

#pragma once
// The JSON type by name only, for headers that pass it by reference or pointer.
// Code that reads or builds JSON includes <nlohmann/json.hpp> (or platform/core/Reflection.h).
#include <nlohmann/json_fwd.hpp>

namespace bistro::platform {

using Json = nlohmann::json;

}  // namespace bistro::platform

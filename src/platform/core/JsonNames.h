#pragma once
// The two names error lines give a JSON value: its kind ("a list") and its place (a JSON
// pointer's member token). Kept apart from the reflection registry so that the bounded
// reader and the remote settings code, which the fuzz targets build alone, share them.
#include <string>
#include <string_view>

#include "platform/core/JsonFwd.h"

namespace bistro::platform {

// "null", "a boolean", "a whole number", "a number", "a string", "a list", "an object".
std::string JsonTypeName(const Json& j);
// RFC 6901 escaping of one member name for a JSON pointer ("a/b" -> "a~1b").
std::string EscapeJsonPointer(std::string_view key);

}  // namespace bistro::platform

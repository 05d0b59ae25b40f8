/*
 * Words a JSON value's kind by switching on its stored type, and builds a pointer token from a
 * member name one character at a time; neither function keeps state.
 */
#include "platform/core/JsonNames.h"

#include <nlohmann/json.hpp>

namespace bistro::platform {

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        // Signed and unsigned storage read alike, but 3.0 is stored as a float and so comes out as
        // "a number".
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

std::string EscapeJsonPointer(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        // A single pass over the input never escapes its own output: "a~/b" becomes "a~0~1b".
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace bistro::platform

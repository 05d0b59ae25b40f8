/*
 * Holds the recursive merge that lays a partial document over a full one, and the wording of value
 * kinds for error messages.
 */
#include "services/remote/RemoteJson.h"

namespace bistro::services {

// Merging {"a": null, "o": {"y": 5}, "b": 3} into {"a": 1, "o": {"x": 1, "y": 2}} gives {"a": 1,
// "o": {"x": 1, "y": 5}, "b": 3}. If either side is not an object, the base stays as it is.
void MergeRemoteJson(OrderedJson& base, const OrderedJson& update) {
    if (!base.is_object() || !update.is_object()) return;
    for (const auto& [name, value] : update.items()) {
        // Tested before the lookup, so a null is not added as a new member either.
        if (value.is_null()) continue;
        auto it = base.find(name);
        if (it == base.end()) {
            base[name] = value;
        } else if (it->is_object() && value.is_object()) {
            MergeRemoteJson(*it, value);
        } else {
            *it = value;
        }
    }
}

std::string JsonKindName(const OrderedJson& j) {
    switch (j.type()) {
        case OrderedJson::value_t::null:
            return "null";
        case OrderedJson::value_t::boolean:
            return "a boolean";
        case OrderedJson::value_t::number_integer:
        // The parser stores non-negative whole numbers as unsigned, so both kinds share one name.
        case OrderedJson::value_t::number_unsigned:
            return "a whole number";
        case OrderedJson::value_t::number_float:
            return "a number";
        case OrderedJson::value_t::string:
            return "a string";
        case OrderedJson::value_t::array:
            return "a list";
        case OrderedJson::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

}  // namespace bistro::services

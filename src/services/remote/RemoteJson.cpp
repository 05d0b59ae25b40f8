#include "services/remote/RemoteJson.h"

#include <utility>

namespace bistro::services {

void MergeRemoteJson(Json& base, const Json& update) {
    // Pairs of objects still to merge. A member's value stays where it is while its siblings
    // are added (the members are map nodes), so the pointers hold until they are taken.
    std::vector<std::pair<Json*, const Json*>> pending{{&base, &update}};
    while (!pending.empty()) {
        auto [into, from] = pending.back();
        pending.pop_back();
        if (!into->is_object() || !from->is_object()) continue;
        for (const auto& [name, value] : from->items()) {
            if (value.is_null()) continue;
            auto it = into->find(name);
            if (it == into->end()) {
                (*into)[name] = value;
            } else if (it->is_object() && value.is_object()) {
                pending.emplace_back(&*it, &value);
            } else {
                *it = value;
            }
        }
    }
}

std::string JsonKindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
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

}  // namespace bistro::services

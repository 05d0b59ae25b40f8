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

}  // namespace bistro::services

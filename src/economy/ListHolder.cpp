/*
 * Converts lists of resource packs and of strings to JSON text and back. Both parsers go the same
 * way: a bounded parse, then FindList to reach the array, then a type check on each element before
 * it is copied out. A failure at any stage gives an empty optional and a reason, while a valid
 * empty array gives a holder with an empty list, so callers can tell the two apart.
 */
#include "economy/ListHolder.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/data/BoundedJson.h"

namespace bistro::economy {

namespace {

using OrderedJson = nlohmann::ordered_json;

// The reason is optional, so a null pointer is accepted. Nothing writes to it on success: an old
// text stays there, and only the returned optional tells whether parsing worked.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The "list" array of a stored text, or null with the reason.
const nlohmann::json* FindList(const platform::Result<nlohmann::json>& parsed, std::string* error) {
    if (!parsed) {
        SetError(error, "not JSON within bounds: " + parsed.error());
        return nullptr;
    }
    const nlohmann::json& doc = parsed.value();
    if (!doc.is_object() || !doc.contains("list")) {
        SetError(error, "no \"list\" member");
        return nullptr;
    }
    // The check for the member has to come first, since operator[] on a const JSON object must not
    // be given a missing key.
    const nlohmann::json& list = doc["list"];
    if (!list.is_array()) {
        SetError(error, "\"list\" is not an array");
        return nullptr;
    }
    // The pointer leads into the caller's parse result, so that result must stay in a named
    // variable for as long as the list is read.
    return &list;
}

// Counts are 64-bit; older saves hold ints, which read the same.
bool IsCount(const nlohmann::json& j) {
    // The unsigned case is tested first because is_number_integer is also true for unsigned
    // values. 9223372036854775808, one past INT64_MAX, is refused here instead of turning negative
    // on conversion. A count written as 1.0 is a float and is refused too.
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
    return j.is_number_integer();
}

}  // namespace

std::string ToJsonText(const ListHolder_SerializableResourcePack& holder) {
    // The ordered JSON type keeps members as inserted, id before count; the plain type would sort
    // them by name.
    OrderedJson list = OrderedJson::array();
    for (const SerializableResourcePack& p : holder.list) {
        OrderedJson e = OrderedJson::object();
        e["id"] = p.id;
        e["count"] = p.count;
        list.push_back(std::move(e));
    }
    OrderedJson doc = OrderedJson::object();
    doc["list"] = std::move(list);
    return doc.dump();
}

std::string ToJsonText(const ListHolder_String& holder) {
    OrderedJson doc = OrderedJson::object();
    doc["list"] = holder.list;
    return doc.dump();
}

std::optional<ListHolder_SerializableResourcePack> ParseResourcePackList(const std::string& text,
                                                                         std::string* error) {
    const auto doc = platform::ParseBoundedJson(text, platform::JsonLimits::SavedValue());
    const nlohmann::json* list = FindList(doc, error);
    if (!list) return std::nullopt;
    ListHolder_SerializableResourcePack out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        const bool ok = e.is_object() && e.contains("id") && e["id"].is_string() &&
                        e.contains("count") && IsCount(e["count"]);
        if (!ok) {
            // One bad element rejects the whole list, so a caller never gets a partial one. The
            // index in the message counts from 0.
            SetError(error, "element " + std::to_string(i) + " is not an id and an integer count");
            return std::nullopt;
        }
        out.list.push_back({e["id"].get<std::string>(), e["count"].get<std::int64_t>()});
    }
    return out;
}

std::optional<ListHolder_String> ParseStringList(const std::string& text, std::string* error) {
    const auto doc = platform::ParseBoundedJson(text, platform::JsonLimits::SavedValue());
    const nlohmann::json* list = FindList(doc, error);
    if (!list) return std::nullopt;
    ListHolder_String out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!(*list)[i].is_string()) {
            SetError(error, "element " + std::to_string(i) + " is not a string");
            return std::nullopt;
        }
        out.list.push_back((*list)[i].get<std::string>());
    }
    return out;
}

}  // namespace bistro::economy

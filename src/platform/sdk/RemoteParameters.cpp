// The parameters of a remote document, apart from the service that fetches it, so that the
// fuzz targets can take them without an application.
#include <exception>
#include <nlohmann/json.hpp>

#include "platform/data/BoundedJson.h"
#include "platform/sdk/RemoteConfigService.h"

namespace bistro::platform {

Result<RemoteParameters> ParseRemoteParameters(const std::string& document) {
    Result<Json> doc = ParseBoundedJson(document, JsonLimits::Remote());
    if (!doc) return Error{"the document is not read: " + doc.error()};
    if (!doc->is_object())
        return Error{std::string("the document is not a JSON object but ") + doc->type_name()};
    RemoteParameters parameters;
    try {
        for (const auto& [name, value] : doc->items()) {
            parameters[name] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    } catch (const std::exception& e) {
        // dump refuses text that is not UTF-8; the whole document is refused with it.
        return Error{std::string("the document is not read: ") + e.what()};
    }
    return parameters;
}

}  // namespace bistro::platform

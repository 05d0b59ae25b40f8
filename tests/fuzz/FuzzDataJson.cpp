// The data files' reader: any bytes give a document within the data bounds or one error
// line, and what the loaders do with a document (copy it, walk it, print it) stays within
// the stack for every document the reader lets through.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/data/BoundedJson.h"

namespace fuzz_data_json {

using bistro::platform::Json;
using bistro::platform::JsonLimits;

int Run(std::string_view text) {
    const JsonLimits limits = JsonLimits::DataFile();
    auto doc = bistro::platform::ParseBoundedJson(text, limits);
    if (!doc) {
        // One line, and none of the file's text quoted at length.
        if (doc.error().empty() || doc.error().find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    const Json copy = doc.value();  // as the scene loader copies a component's fields
    if (copy != doc.value()) __builtin_trap();
    // The loaders print values into error lines; text that is not UTF-8 is replaced.
    const std::string dumped = copy.dump(-1, ' ', false, Json::error_handler_t::replace);
    auto again = bistro::platform::ParseBoundedJson(dumped, limits);
    if (!again && dumped.size() <= limits.maxBytes) {
        // The dump of a document read within bounds reads back, unless replacement changed
        // text into a longer one.
        if (again.error().find("a text of") == std::string::npos) __builtin_trap();
    }
    return 0;
}

}  // namespace fuzz_data_json

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz_data_json::Run(std::string_view(reinterpret_cast<const char*>(data), size));
}

#include "services/remote/RemoteConfigData.h"

#include <exception>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/data/BoundedJson.h"
#include "platform/sdk/RemoteConfigService.h"

namespace bistro::services {

using platform::Application;
using platform::Result;
namespace Log = platform::Log;

namespace {
// A document is shown in the log only as far as a person reads it in one line.
constexpr std::size_t kLoggedTextBytes = 200;
}  // namespace

// The std::map sorts by name, so the declaration order of the JSON is not kept here.
std::map<std::string, OrderedJson> RemoteConfigData<>::ToDictionary() const {
    std::map<std::string, OrderedJson> out;
    const OrderedJson payload = PayloadJson();  // items() only views it
    for (const auto& [name, value] : payload.items()) out.emplace(name, value);
    return out;
}

namespace {

// Remote and cached documents alike come from outside, so both are read within bounds.
bool ParseObject(const std::string& text, Json& out, std::string& error) {
    Result<Json> doc = platform::ParseBoundedJson(text, platform::JsonLimits::Remote());
    if (!doc) {
        error = doc.error();
        return false;
    }
    out = std::move(doc.value());
    if (!out.is_object()) {
        error = "expected a JSON object, found " + platform::JsonTypeName(out);
        return false;
    }
    return true;
}

}  // namespace

bool RemoteConfigData<>::MergeOver(const Json& update, std::string& error) {
    Json merged = PayloadJson();
    MergeRemoteJson(merged, update);
    return SetPayloadJson(merged, error);
}

bool RemoteConfigData<>::UpdateDataFromFirebase() {
    const std::string text =
        platform::RemoteConfigService::Of(Application::Current()).GetString(remote_key);
    // Parsed before the "updating" line: a missing parameter reads as an empty text and
    // fails here, so that line only ever shows documents that were tried.
    Json update;
    std::string error;
    bool ok = ParseObject(text, update, error);
    if (ok) {
        Log::Info("RemoteConfig {} updating with value: {}", remote_key,
                  platform::Excerpt(text, kLoggedTextBytes));
        ok = MergeOver(update, error);
    }
    if (!ok) {
        Log::Error("RemoteConfig {} update failed! error message:{}", remote_key, error);
        return false;
    }
    isFetched_ = true;
    // A listener's fault is its own: the new payload is in effect, so it is still cached.
    try {
        RaiseFetched();
    } catch (const std::exception& e) {
        Log::Error("RemoteConfig {} Fetched listener failed with error:{}", remote_key, e.what());
    }
    SaveData();
    return true;
}

void RemoteConfigData<>::LoadData() {
    platform::PrefsStore& prefs = Application::Current().prefs();
    const std::string key = PreferenceKey();
    if (!prefs.HasKey(key)) return;
    Json cached;
    std::string error;
    if (!ParseObject(prefs.GetString(key), cached, error) || !MergeOver(cached, error)) {
        Log::Error("RemoteConfig {} loading data failed with error:{}", remote_key, error);
    }
}

void RemoteConfigData<>::SaveData() {
    std::string text;
    try {
        // Dumped before the store is touched: dump() throws on a string that is not valid UTF-8,
        // and the older cached copy then remains.
        text = PayloadJson().dump();
    } catch (const nlohmann::json::exception& e) {
        Log::Error("RemoteConfig {} saving data failed with error:{}", remote_key, e.what());
        return;
    }
    Application::Current().prefs().SetString(PreferenceKey(), text);
}

}  // namespace bistro::services

/*
 * Moves a settings payload between the record in memory, the active remote document and the copy
 * in the device preferences. Both ways in, UpdateDataFromFirebase and LoadData, parse text to a
 * JSON object and go through MergeOver; SaveData is the way out. A parse, merge or save failure
 * leaves the payload as it was and is logged with remote_key.
 */
#include "services/remote/RemoteConfigData.h"

#include <exception>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/RemoteConfigService.h"

namespace bistro::services {

using platform::Application;
namespace Log = platform::Log;

// The std::map sorts by name, so the declaration order of the JSON is not kept here.
std::map<std::string, OrderedJson> RemoteConfigData<>::ToDictionary() const {
    std::map<std::string, OrderedJson> out;
    const OrderedJson payload = PayloadJson();  // items() only views it
    for (const auto& [name, value] : payload.items()) out.emplace(name, value);
    return out;
}

namespace {

bool ParseObject(const std::string& text, OrderedJson& out, std::string& error) {
    try {
        out = OrderedJson::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    if (!out.is_object()) {
        error = "expected a JSON object, found " + JsonKindName(out);
        return false;
    }
    return true;
}

}  // namespace

// Merges into a JSON copy of the full payload, then converts the whole. With enabled false and
// requiredSessionCount 3 in place, an update of {"requiredSessionCount": 5} gives false and 5; a
// value of the wrong kind fails in SetPayloadJson before the record is replaced.
bool RemoteConfigData<>::MergeOver(const OrderedJson& update, std::string& error) {
    OrderedJson merged = PayloadJson();
    MergeRemoteJson(merged, update);
    return SetPayloadJson(merged, error);
}

bool RemoteConfigData<>::UpdateDataFromFirebase() {
    const std::string text =
        platform::RemoteConfigService::Of(Application::Current()).GetString(remote_key);
    // Parsed before the "updating" line: a missing parameter reads as an empty text and
    // fails here, so that line only ever shows documents that were tried.
    OrderedJson update;
    std::string error;
    bool ok = ParseObject(text, update, error);
    if (ok) {
        Log::Info("RemoteConfig {} updating with value: {}", remote_key, text);
        ok = MergeOver(update, error);
    }
    if (!ok) {
        Log::Error("RemoteConfig {} update failed! error message:{}", remote_key, error);
        return false;
    }
    // Set before the event, so a listener that asks IsFetched() gets true.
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
    // Without a cached copy the current values stay, and no error is logged.
    if (!prefs.HasKey(key)) return;
    OrderedJson cached;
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

/*
 * Logs each call as text and keeps its callback instead of answering. Loads queue up in call order
 * until FinishLoad picks one by format, while Initialize and Show each keep just the latest
 * callback.
 */
#include "testkit/RecordingAdNetwork.h"

#include <utility>

namespace bistro::test {

using platform::AdFormat;
using platform::AdFormatName;

void RecordingAdNetwork::Initialize(std::function<void()> done) {
    calls.push_back("Initialize");
    initialize_ = std::move(done);
}

void RecordingAdNetwork::Load(AdFormat format, const std::string& adUnitId, LoadCallback done) {
    calls.push_back(std::string("Load ") + AdFormatName(format) + " " + adUnitId);
    loads_.push_back({format, std::move(done)});
}

void RecordingAdNetwork::Show(AdFormat format, platform::AdShowListener listener) {
    calls.push_back(std::string("Show ") + AdFormatName(format));
    lastShow_ = std::move(listener);
}

void RecordingAdNetwork::HideBanner() {
    calls.push_back("HideBanner");
}

bool RecordingAdNetwork::FinishLoad(AdFormat format, bool ok) {
    for (auto it = loads_.begin(); it != loads_.end(); ++it) {
        if (it->format != format) continue;
        // Taken out of the list before it is called: a callback that loads again appends to
        // loads_, which could invalidate the iterator.
        LoadCallback done = std::move(it->done);
        loads_.erase(it);
        if (done) done(ok, ok ? "" : "no fill");
        return true;
    }
    return false;
}

bool RecordingAdNetwork::FinishInitialize() {
    if (!initialize_) return false;
    std::function<void()> done = std::move(initialize_);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. A second
    // FinishInitialize then returns false.
    initialize_ = nullptr;
    done();
    return true;
}

}  // namespace bistro::test

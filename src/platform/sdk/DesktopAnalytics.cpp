/*
 * Keeps one log per service under the save folder and, when an upload address is set, an uploader
 * that works on the same logs. The constructor builds them in order: the frame system that
 * flushes, the install id, the sinks, then the uploader. Whatever cannot be opened is left out
 * with a warning, and callers asking for it by name get a sink that drops events.
 */
#include "platform/sdk/DesktopAnalytics.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/net/MainThreadDispatcher.h"

namespace bistro::platform {

namespace {

struct AnalyticsSlot {
    std::unique_ptr<DesktopAnalytics> analytics;
};

// The frame's events go to the logs once the frame is over: one write a service.
class AnalyticsFlush final : public FrameSystem {
public:
    explicit AnalyticsFlush(Application& app) : app_(app) {}
    // Looks in the slot instead of calling Of, so the end of a frame never creates the analytics
    // and uses whichever object Set put there last.
    void OnEndOfFrame() override {
        if (DesktopAnalytics* a = app_.State<AnalyticsSlot>().analytics.get()) a->Flush();
    }

private:
    Application& app_;
};

}  // namespace

DesktopAnalytics::DesktopAnalytics(Application& app, const std::filesystem::path& saveDir,
                                   AnalyticsUploadSettings upload) {
    if (saveDir.empty()) return;
    // One flush system serves the application, even when its analytics are replaced and this
    // constructor runs again.
    if (!app.GetSystem<AnalyticsFlush>()) app.AddSystem(std::make_unique<AnalyticsFlush>(app));
    const std::filesystem::path root = AnalyticsFiles::Root(saveDir);
    Result<std::string> id = AnalyticsFiles::InstallId(root);
    if (!id) {
        Log::Warning("analytics are not kept: {}", id.error());
        return;
    }
    std::vector<FileAnalyticsSink*> all;
    for (const char* service : kServices) {
        auto sink = FileAnalyticsSink::Open(root, service, id.value());
        if (!sink) {
            Log::Warning("analytics of {} are not kept: {}", service, sink.error());
            // A log that fails to open costs only its own service.
            continue;
        }
        // The raw pointer stays good after the move below, as only the ownership passes to the
        // map.
        all.push_back(sink.value().get());
        sinks_.emplace(service, std::move(sink).value());
    }
    if (!upload.url.empty() && !all.empty())
        uploader_ = std::make_unique<AnalyticsUploader>(std::move(upload), all,
                                                        MainThreadDispatcher::Of(app).queue());
}

// The uploader reads the sinks' files: it stops before they close.
DesktopAnalytics::~DesktopAnalytics() {
    // Done explicitly, so the order does not depend on where the members are declared.
    uploader_.reset();
}

void DesktopAnalytics::Flush() {
    for (auto& [name, sink] : sinks_) sink->Flush();
}

AnalyticsSink& DesktopAnalytics::Sink(std::string_view service) {
    if (FileAnalyticsSink* sink = FileSink(service)) return *sink;
    return null_;
}

// Null when the service has no open log: an unknown name, no save folder or a failed open.
FileAnalyticsSink* DesktopAnalytics::FileSink(std::string_view service) {
    auto it = sinks_.find(service);
    return it == sinks_.end() ? nullptr : it->second.get();
}

DesktopAnalytics& DesktopAnalytics::Of(Application& app) {
    AnalyticsSlot& slot = app.State<AnalyticsSlot>();
    if (!slot.analytics)
        slot.analytics = std::make_unique<DesktopAnalytics>(
            app, app.saveDir(), AnalyticsUploadSettings::FromEnvironment());
    return *slot.analytics;
}

void DesktopAnalytics::Set(Application& app, std::unique_ptr<DesktopAnalytics> analytics) {
    app.State<AnalyticsSlot>().analytics = std::move(analytics);
}

}  // namespace bistro::platform

#pragma once
// The desktop's analytics: one log (AnalyticsSink.h) per service in "<save>/analytics", all
// with one install id, and, when BISTRO_ANALYTICS_URL names a server, the uploader that sends
// them there. A game without a save folder (tests, pictures) keeps nothing. The events of a
// frame are written when the frame ends.
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/AnalyticsUploader.h"

namespace bistro::platform {

class Application;

class DesktopAnalytics {
public:
    // The services that log: the four analytics services and the crash reports.
    static constexpr const char* kServices[] = {"GameAnalytics", "Kochava", "AppMetrica",
                                                "Firebase", "Crashlytics"};

    // Logs in `saveDir` (none when empty); uploads when `upload.url` is set.
    DesktopAnalytics(Application& app, const std::filesystem::path& saveDir,
                     AnalyticsUploadSettings upload);
    ~DesktopAnalytics();

    // The sink of one of kServices (a sink that drops everything for any other name).
    AnalyticsSink& Sink(std::string_view service);
    FileAnalyticsSink* FileSink(std::string_view service);
    AnalyticsUploader* uploader() { return uploader_.get(); }
    // Writes every service's recorded events; run at the end of each frame.
    void Flush();

    // The application's: made on first use from its save folder and the environment.
    static DesktopAnalytics& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<DesktopAnalytics> analytics);

private:
    std::map<std::string, std::unique_ptr<FileAnalyticsSink>, std::less<>> sinks_;
    NullAnalyticsSink null_;
    std::unique_ptr<AnalyticsUploader> uploader_;
};

}  // namespace bistro::platform

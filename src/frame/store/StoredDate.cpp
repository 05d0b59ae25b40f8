/*
 * Converts between dates and their text in the preference store. Parse works on text the caller
 * has already fetched and uses the key only for its warning, while Write formats and stores in one
 * step.
 */
#include "frame/store/StoredDate.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frame {

std::optional<platform::WallTime> StoredDate::Parse(const std::string& key,
                                                    const std::string& text) {
    std::optional<platform::WallTime> date = platform::Dates::Parse(text);
    if (!date)
        platform::Log::Warning("stored date \"{}\" under \"{}\" is not a date; treated as absent",
                               text, key);
    return date;
}

void StoredDate::Write(const std::string& key, platform::WallTime date) {
    platform::Application::Current().prefs().SetString(key, platform::Dates::ToText(date));
}

}  // namespace bistro::frame

/*
 * Moves dates between wall-clock values and text in the preference store. Read looks the key up,
 * rejects an entry that is not a string, and passes the text on to Parse. An absent key gives an
 * empty result silently, while a wrong type or an unparsable text logs a warning first.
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

std::optional<platform::WallTime> StoredDate::Read(const std::string& key) {
    const std::optional<platform::PrefEntry> entry =
        platform::Application::Current().prefs().Entry(key);
    if (!entry) return std::nullopt;
    // Checked before parsing, so that a stored number gets its own message and never reaches the
    // date parser.
    if (entry->type != platform::PrefType::String) {
        platform::Log::Warning(
            "stored date under \"{}\" is a number ({}), not a date; treated as "
            "absent",
            key, entry->text);
        return std::nullopt;
    }
    return Parse(key, entry->text);
}

void StoredDate::Write(const std::string& key, platform::WallTime date) {
    platform::Application::Current().prefs().SetString(key, platform::Dates::ToText(date));
}

}  // namespace bistro::frame

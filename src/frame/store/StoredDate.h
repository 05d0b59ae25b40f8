#pragma once
// Dates in the preference store, in the one text form the engine writes (ISO 8601 with
// the UTC offset), so that a change of locale between runs cannot break a read.
#include <optional>
#include <string>

#include "platform/time/WallClock.h"

namespace bistro::frame {

class StoredDate {
public:
    // The date in `text`, stored under `key`; empty, with one warning naming both, when the
    // text is not a date: such a text counts as absent. Owners cache the outcome so that
    // one bad text is reported once.
    static std::optional<platform::WallTime> Parse(const std::string& key, const std::string& text);
    // The date stored under `key`: empty when the key is absent, and empty with one warning
    // that names the key and gives the stored value when it holds something else than a
    // date text (a number, or a text that does not parse).
    static std::optional<platform::WallTime> Read(const std::string& key);
    static void Write(const std::string& key, platform::WallTime date);
};

}  // namespace bistro::frame

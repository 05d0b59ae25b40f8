#pragma once
// The body of `bistro prefs`: inspect and edit a save from a shell. Exit codes: 0 done,
// 1 the key is absent or the save cannot be opened or written, 2 a bad argument, 3 a game
// plays on the save (set and reset take its lock; dump and get read at any time).
// Every failure is one line on err; out carries only the requested data.
#include <filesystem>
#include <iosfwd>
#include <string>

namespace bistro::platform {

struct PrefsCommandArgs {
    enum class ValueType { String, Int, Float };

    std::string action;  // dump | get | set | reset
    std::string key;
    std::string value;
    ValueType type = ValueType::String;
    std::filesystem::path saveFolder;
};

// dump: one line per key, sorted: key TAB int|float|string TAB value, verbatim.
// get: the bare value and a newline. set: stores, then saves. reset: deletes every key,
// then saves. dump and get on a folder without a save print as an empty store and create
// nothing.
int RunPrefsCommand(const PrefsCommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace bistro::platform

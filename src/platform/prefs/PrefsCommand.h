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
    std::string value;  // "-": read from `in`
    ValueType type = ValueType::String;
    std::filesystem::path saveFolder;
    bool json = false;  // dump as one JSON object
};

// The most `set KEY -` reads from its input.
inline constexpr std::size_t kMaxStdinValueBytes = 64u << 20;

// dump: one line per key, sorted: key TAB int|float|string TAB value, with the key's and
// the value's backslashes, tabs, newlines, carriage returns and other control bytes
// escaped (\\, \t, \n, \r, \xHH), so that every line reads back and no byte reaches
// the terminal as a command. dump --json: one object, {"KEY": {"type": "int|float|string",
// "value": ...}}, numbers as numbers (a float that is not finite as the string "nan",
// "inf" or "-inf"), text as JSON strings (bytes that are not UTF-8 as U+FFFD).
// get: the bare value and a newline. set: stores, then saves; the value "-" reads it from
// `in`, byte for byte (for --int and --float one final newline is allowed). reset: deletes
// every key, then saves. dump and get on a folder without a save print as an empty store
// and create nothing.
int RunPrefsCommand(const PrefsCommandArgs& args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace bistro::platform

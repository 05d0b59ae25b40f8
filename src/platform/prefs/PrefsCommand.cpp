#include "platform/prefs/PrefsCommand.h"

#include <charconv>
#include <cstdio>
#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <system_error>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SaveLock.h"

namespace bistro::platform {
namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadArgument = 2;
constexpr int kInUse = 3;

// The whole text must be the number; from_chars alone stops at the first stray byte.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars rejects a leading plus sign, so one is skipped: "+5" parses as 5.
    if (first != last && *first == '+') ++first;
    T value{};
    auto [end, ec] = std::from_chars(first, last, value);
    // Empty text, a lone "+", a number out of range for T and trailing text such as "12x" all give
    // nullopt.
    if (first == last || ec != std::errc() || end != last) return std::nullopt;
    return value;
}

// A key or value on one dump line: what would end the line or the field, or reach the
// terminal as a command, is written as an escape, and so is the escape character itself.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
                    out += hex;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

// A value echoed in an error line: its start, escaped.
std::string Quoted(const std::string& value) {
    constexpr std::size_t kShown = 64;
    return Escaped(value.substr(0, kShown)) + (value.size() > kShown ? "..." : "");
}

std::string JsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DumpJson(const std::vector<PrefEntry>& entries, std::ostream& out) {
    out << '{';
    bool first = true;
    for (const PrefEntry& e : entries) {
        if (!first) out << ',';
        first = false;
        out << JsonString(e.key) << ":{\"type\":\"" << PrefTypeName(e.type) << "\",\"value\":";
        const bool number =
            e.type == PrefType::Int ||
            (e.type == PrefType::Float && e.text != "nan" && e.text != "inf" && e.text != "-inf");
        // The store's own text of a number is the shortest that reads back exactly, and
        // valid JSON.
        out << (number ? e.text : JsonString(e.text)) << '}';
    }
    out << "}\n";
}

// Decides whether a missing save may be answered from an empty store in memory instead of being
// created.
bool ReadOnly(const std::string& action) {
    return action == "dump" || action == "get";
}

int Apply(const PrefsCommandArgs& args, PrefsStore& store, std::ostream& out, std::ostream& err) {
    if (args.action == "dump") {
        if (args.json) {
            DumpJson(store.Entries(), out);
            return kDone;
        }
        for (const PrefEntry& e : store.Entries()) {
            out << Escaped(e.key) << '\t' << PrefTypeName(e.type) << '\t' << Escaped(e.text)
                << '\n';
        }
        return kDone;
    }
    if (args.action == "get") {
        auto entry = store.Entry(args.key);
        if (!entry) {
            err << "prefs get: no key '" << Quoted(args.key) << "' in the save\n";
            return kFailed;
        }
        out << entry->text << '\n';
        return kDone;
    }
    if (args.action == "set") {
        switch (args.type) {
            case PrefsCommandArgs::ValueType::Int:
                store.SetInt(args.key, *ParseWhole<int>(args.value));
                break;
            case PrefsCommandArgs::ValueType::Float:
                store.SetFloat(args.key, *ParseWhole<float>(args.value));
                break;
            case PrefsCommandArgs::ValueType::String:
                store.SetString(args.key, args.value);
                break;
        }
    } else {
        store.DeleteAll();
    }
    if (!store.Save()) {
        err << "prefs " << args.action << ": could not write '" << store.FilePath().string()
            << "'\n";
        return kFailed;
    }
    return kDone;
}

}  // namespace

int RunPrefsCommand(const PrefsCommandArgs& given, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    if (!ReadOnly(given.action) && given.action != "set" && given.action != "reset") {
        err << "prefs: unknown action '" << given.action << "' (use dump, get, set or reset)\n";
        return kBadArgument;
    }
    PrefsCommandArgs args = given;
    if (args.action == "set" && args.value == "-") {
        // Read to one byte past the limit, so that a longer input is told from one that fits.
        std::string value;
        std::istreambuf_iterator<char> it(in), end;
        for (; it != end && value.size() <= kMaxStdinValueBytes; ++it) value += *it;
        if (value.size() > kMaxStdinValueBytes) {
            err << "prefs set: the value on standard input is longer than "
                << (kMaxStdinValueBytes >> 20) << " MiB\n";
            return kBadArgument;
        }
        if (args.type != PrefsCommandArgs::ValueType::String && !value.empty() &&
            value.back() == '\n')
            value.pop_back();
        args.value = std::move(value);
    }
    // Checked before the save is opened, so a bad value stores nothing.
    if (args.action == "set") {
        using Type = PrefsCommandArgs::ValueType;
        if (args.type == Type::Int && !ParseWhole<int>(args.value)) {
            err << "prefs set: '" << Quoted(args.value) << "' is not an int\n";
            return kBadArgument;
        }
        if (args.type == Type::Float && !ParseWhole<float>(args.value)) {
            err << "prefs set: '" << Quoted(args.value) << "' is not a float\n";
            return kBadArgument;
        }
    }
    // Looking must not create a save (a mistyped --save would leave folders behind).
    std::error_code ec;
    if (ReadOnly(args.action) &&
        !std::filesystem::exists(args.saveFolder / PrefsStore::kFileName, ec) && !ec) {
        return Apply(args, *PrefsStore::InMemory(), out, err);
    }
    // A running game would overwrite the change with its own next save, or lose its
    // progress to it: writes wait until the game is closed. Reading is safe at any time.
    SaveLockResult locked;
    if (!ReadOnly(args.action)) {
        locked = SaveLock::Acquire(args.saveFolder);
        if (!locked.lock) {
            err << "prefs " << args.action << ": " << locked.error << '\n';
            return locked.inUse ? kInUse : kFailed;
        }
    }
    auto store = PrefsStore::Open(args.saveFolder);
    if (!store) {
        err << store.error() << '\n';
        return kFailed;
    }
    return Apply(args, **store, out, err);
}

}  // namespace bistro::platform

#include "platform/prefs/PrefsCommand.h"

#include <charconv>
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
    if (first != last && *first == '+') ++first;
    T value{};
    auto [end, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || end != last) return std::nullopt;
    return value;
}

bool ReadOnly(const std::string& action) {
    return action == "dump" || action == "get";
}

int Apply(const PrefsCommandArgs& args, PrefsStore& store, std::ostream& out, std::ostream& err) {
    if (args.action == "dump") {
        for (const PrefEntry& e : store.Entries()) {
            out << e.key << '\t' << PrefTypeName(e.type) << '\t' << e.text << '\n';
        }
        return kDone;
    }
    if (args.action == "get") {
        auto entry = store.Entry(args.key);
        if (!entry) {
            err << "prefs get: no key '" << args.key << "' in the save\n";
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

int RunPrefsCommand(const PrefsCommandArgs& args, std::ostream& out, std::ostream& err) {
    if (!ReadOnly(args.action) && args.action != "set" && args.action != "reset") {
        err << "prefs: unknown action '" << args.action << "' (use dump, get, set or reset)\n";
        return kBadArgument;
    }
    // Checked before the save is opened, so a bad value stores nothing.
    if (args.action == "set") {
        using Type = PrefsCommandArgs::ValueType;
        if (args.type == Type::Int && !ParseWhole<int>(args.value)) {
            err << "prefs set: '" << args.value << "' is not an int\n";
            return kBadArgument;
        }
        if (args.type == Type::Float && !ParseWhole<float>(args.value)) {
            err << "prefs set: '" << args.value << "' is not a float\n";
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

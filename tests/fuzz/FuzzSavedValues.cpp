// The save's value readers. A prefs.db of any rows (any type number, any storage class, any
// bytes, any schema version) or of any bytes at all opens, or is refused with one line and
// left as it was. Once open, every value reads back through its own typed read as the text
// the store shows for it; a read of another type gives the default, warns once for its key
// and leaves the value in place; and what was read is written and read again unchanged. The
// texts the game decodes out of stored strings (resource and id lists, inventories, dates)
// are read within the saved-value bounds or refused.
//
// Input: a first byte, then the body. First byte & 3 == 0: the body is the file itself.
// Otherwise the body is rows, each [type: int8][storage: byte][key length: byte][key]
// [value], the value being 8 bytes (integer, real), nothing (null) or [length: 2 bytes
// little-endian][bytes] (text, blob); (first byte >> 2) & 3 is the schema version written.
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/ListHolder.h"
#include "platform/core/Log.h"
#include "platform/data/BoundedJson.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/time/WallClock.h"

namespace fuzz_saved_values {

namespace fs = std::filesystem;
using bistro::platform::LogLevel;
using bistro::platform::PrefEntry;
using bistro::platform::PrefsStore;
using bistro::platform::PrefType;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The scratch folder of this process (in memory where there is /dev/shm), removed at exit.
class Scratch {
public:
    Scratch() {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "bistro-fuzz-prefs-XXXXXX").string();
        Check(mkdtemp(pattern.data()) != nullptr);
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& Folder() {
    static const Scratch scratch;
    return scratch.path();
}

fs::path StoreFile() {
    return Folder() / PrefsStore::kFileName;
}

void ClearFolder() {
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads the input front to back; past its end every read gives zeros.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}
    bool empty() const { return data_.empty(); }
    std::uint8_t Byte() {
        if (data_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(data_.front());
        data_.remove_prefix(1);
        return b;
    }
    std::string Take(std::size_t n) {
        n = std::min(n, data_.size());
        std::string out(data_.substr(0, n));
        data_.remove_prefix(n);
        return out;
    }
    std::uint64_t Word() {
        std::uint64_t w = 0;
        for (int i = 0; i < 8; ++i) w |= std::uint64_t{Byte()} << (8 * i);
        return w;
    }

private:
    std::string_view data_;
};

// A store file holding the input's rows under the store's own schema.
void WriteRows(Bytes in, int version) {
    sqlite3* db = nullptr;
    Check(sqlite3_open(StoreFile().c_str(), &db) == SQLITE_OK);
    const std::string schema =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
        "WITHOUT ROWID; PRAGMA user_version=" +
        std::to_string(version) + ";";
    Check(sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)",
                             -1, &insert, nullptr) == SQLITE_OK);
    for (int row = 0; row < 64 && !in.empty(); ++row) {
        const int type = static_cast<std::int8_t>(in.Byte());
        const int storage = in.Byte() % 5;
        const std::string key = in.Take(in.Byte());
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, type);
        if (storage == 0) {
            sqlite3_bind_int64(insert, 3, static_cast<sqlite3_int64>(in.Word()));
        } else if (storage == 1) {
            sqlite3_bind_double(insert, 3, std::bit_cast<double>(in.Word()));
        } else if (storage == 4) {
            sqlite3_bind_null(insert, 3);
        } else {
            const std::size_t length = in.Byte() | (std::size_t{in.Byte()} << 8);
            const std::string value = in.Take(length);
            if (storage == 2) {
                sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        sqlite3_step(insert);  // a key the table refuses (a repeat is replaced) is no row
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Check(sqlite3_close(db) == SQLITE_OK);
}

bool SameFloat(float a, float b) {
    return std::isnan(a) ? std::isnan(b)
                         : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

int IntOf(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    Check(ec == std::errc() && end == text.data() + text.size());
    return v;
}

float FloatOf(const std::string& text) {
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    Check(ec == std::errc() && end == text.data() + text.size());
    return v;
}

// Every typed read of every key: its own type gives the value the store shows, the other two
// give their defaults and one warning for the key, however often they are asked.
void ReadEveryKey(const PrefsStore& store, const std::vector<PrefEntry>& entries) {
    constexpr int kIntDefault = -424242;
    constexpr float kFloatDefault = -0.25f;
    const std::string stringDefault =
        "\x01"
        "default";
    bistro::platform::ScopedLogCapture log;
    for (int pass = 0; pass < 2; ++pass) {
        for (const PrefEntry& e : entries) {
            Check(store.HasKey(e.key));
            const auto entry = store.Entry(e.key);
            Check(entry && entry->type == e.type && entry->text == e.text);
            const int i = store.GetInt(e.key, kIntDefault);
            const float f = store.GetFloat(e.key, kFloatDefault);
            const std::string s = store.GetString(e.key, stringDefault);
            const std::optional<std::string> found = store.FindString(e.key);
            Check(e.type == PrefType::Int ? i == IntOf(e.text) : i == kIntDefault);
            Check(SameFloat(f, e.type == PrefType::Float ? FloatOf(e.text) : kFloatDefault));
            Check(e.type == PrefType::String ? s == e.text && found == e.text
                                             : s == stringDefault && !found);
        }
    }
    // Two of the three reads of each key were of another type.
    Check(log.Count(LogLevel::Warning) == static_cast<int>(entries.size()));
    Check(!store.HasUnsavedChanges());
}

// The texts the game decodes from stored strings: read within bounds or refused with a
// reason, and what is read writes back as itself.
void DecodeStoredText(const std::string& text) {
    std::string error;
    if (auto packs = bistro::economy::ParseResourcePackList(text, &error)) {
        auto again = bistro::economy::ParseResourcePackList(bistro::economy::ToJsonText(*packs));
        Check(again && again->list.size() == packs->list.size());
        for (std::size_t i = 0; i < packs->list.size(); ++i)
            Check(again->list[i].id == packs->list[i].id &&
                  again->list[i].count == packs->list[i].count);
    } else {
        Check(!error.empty());
    }
    error.clear();
    if (auto strings = bistro::economy::ParseStringList(text, &error)) {
        auto again = bistro::economy::ParseStringList(bistro::economy::ToJsonText(*strings));
        Check(again && again->list == strings->list);
    } else {
        Check(!error.empty());
    }
    const auto inventory =
        bistro::platform::ParseBoundedOrderedJson(text, bistro::platform::JsonLimits::SavedValue());
    if (!inventory)
        Check(!inventory.error().empty() && inventory.error().find('\n') == std::string::npos);
    // A date the game writes back reads as itself (the written form has four year digits, so
    // only a date whose offset carries it out of years 1 to 9999 cannot).
    namespace Dates = bistro::platform::Dates;
    static const auto lastYear = Dates::Parse("9999-01-01T00:00:00Z");
    if (const auto date = Dates::Parse(text);
        date && *date >= Dates::AddSeconds(Dates::Earliest(), 86400.0) && *date < *lastYear) {
        Check(Dates::Parse(Dates::ToText(*date)) == date);
    }
}

int Run(std::string_view data) {
    if (data.empty()) return 0;
    ClearFolder();
    const auto head = static_cast<std::uint8_t>(data.front());
    data.remove_prefix(1);
    const bool ownSchema = (head & 3) != 0;
    if (!ownSchema) {
        std::ofstream(StoreFile(), std::ios::binary) << data;
    } else {
        WriteRows(Bytes(data), (head >> 2) & 3);
    }
    const std::string before = ReadAll(StoreFile());

    std::vector<PrefEntry> entries;
    {
        auto opened = PrefsStore::Open(Folder());
        if (!opened) {
            // One line naming the file; the file as it was, and nothing left beside it.
            Check(opened.error().find('\n') == std::string::npos);
            Check(opened.error().find(StoreFile().string()) != std::string::npos);
            Check(ReadAll(StoreFile()) == before);
            for (const auto& entry : fs::directory_iterator(Folder()))
                Check(entry.path() == StoreFile());
            return 0;
        }
        PrefsStore& store = *opened.value();
        entries = store.Entries();
        ReadEveryKey(store, entries);
        for (const PrefEntry& e : entries) {
            if (e.type == PrefType::String) DecodeStoredText(e.text);
        }

        // Written anew from what was read; the next open reads the same.
        store.DeleteAll();
        for (const PrefEntry& e : entries) {
            switch (e.type) {
                case PrefType::Int:
                    store.SetInt(e.key, IntOf(e.text));
                    break;
                case PrefType::Float:
                    store.SetFloat(e.key, FloatOf(e.text));
                    break;
                case PrefType::String:
                    store.SetString(e.key, e.text);
                    break;
            }
        }
        // A file of bytes may hold a "prefs" that reads and refuses writes (a view, say):
        // that Save fails, loudly, and the game says so.
        if (!store.Save()) {
            Check(!ownSchema);
            return 0;
        }
    }
    auto reopened = PrefsStore::Open(Folder());
    Check(reopened.ok());
    const std::vector<PrefEntry> after = reopened.value()->Entries();
    Check(after.size() == entries.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        Check(after[i].key == entries[i].key && after[i].type == entries[i].type &&
              after[i].text == entries[i].text);
    return 0;
}

}  // namespace fuzz_saved_values

// Each input opens three SQLite connections, each with its own caches, so ASan's quarantine of
// freed memory (256 MB by default) would fill to the 256 MB bound on RSS within a thousand
// runs and pass for an input that takes that much. A smaller one still catches a use after
// free within a run.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The store reports damage as log lines; the run checks them, and need not print them.
    bistro::platform::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz_saved_values::Run(std::string_view(reinterpret_cast<const char*>(data), size));
}

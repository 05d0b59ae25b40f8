#include "platform/prefs/PrefsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <type_traits>

#include "platform/core/Log.h"

namespace bistro::platform {
namespace fs = std::filesystem;

namespace {

// Long enough for a `bistro prefs set` from a shell to finish while the game runs, short
// enough that a blocked autosave does not freeze a frame noticeably; a Save that times
// out keeps its changes and retries.
constexpr int kBusyTimeoutMs = 1000;

// The type column holds these numbers; they are part of the file format.
constexpr int kStoredInt = 0;
constexpr int kStoredFloat = 1;
constexpr int kStoredString = 2;

// Joins several lambdas into one visitor: it inherits every call operator, and std::visit picks
// the one that fits the held type.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// SQLite reasons and integrity reports can span lines; our errors are one line each.
std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A run of line breaks becomes one space and leading breaks vanish, so a CR LF pair
        // between two words leaves a single space.
        if (c == '\n' || c == '\r') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

Error FileError(const fs::path& file, std::string_view reason) {
    return Error{fmt::format("Cannot open save file '{}': {}", file.string(), OneLine(reason))};
}

// SQLite leaves the handle null when it cannot allocate the connection, and then there is nothing
// to ask for a message.
std::string DbReason(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Runs one or more statements and stops at the first failure. A transaction opened by an earlier
// statement may then still be open, and the caller has to roll it back.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    // SQLite allocated the message, so it is copied into error first and then released here;
    // freeing null does nothing.
    sqlite3_free(message);
    return false;
}

// Owns a prepared statement for the length of one call.
class Statement {
public:
    // A failed prepare leaves stmt_ null, so callers test get() before stepping. Finalizing null
    // is harmless.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Empty when the database reads as sound; otherwise the first problem found.
std::optional<std::string> QuickCheck(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check(1)");
    if (!check.get()) return DbReason(db);
    int rc = sqlite3_step(check.get());
    // Even a sound database answers with a row. No row means the check could not run, for instance
    // because the file is not a database, and the reason is on the connection.
    if (rc != SQLITE_ROW) return DbReason(db);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string report = text ? text : "";
    if (report == "ok") return std::nullopt;
    return "integrity check failed: " + report;
}

// nullopt means the number could not be read; a newly created database reports 0.
std::optional<int> UserVersion(sqlite3* db) {
    Statement query(db, "PRAGMA user_version");
    if (!query.get() || sqlite3_step(query.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int(query.get(), 0);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The length comes from SQLite and not from a terminator, so text with embedded zero bytes
    // survives. An empty value may come back as a null pointer and becomes an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    int size = sqlite3_column_bytes(stmt, column);
    return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

// A value quoted in a log line: its start, on one line.
std::string Shortened(std::string_view text) {
    constexpr std::size_t kMax = 64;
    std::string out = OneLine(text.substr(0, kMax));
    if (text.size() > kMax) out += "...";
    return out;
}

std::string IntText(int value) {
    // The longest int, -2147483648, takes 11 characters. to_chars writes no terminator, so the
    // string is built from the end pointer.
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string FloatText(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Opening a write-ahead-logged file creates its "-wal" and "-shm" companions. When the
// open fails, those this attempt created (empty of data: nothing was written) are removed
// after the connection has closed, so the folder is left as it was found. Companions
// that were already there may hold the last saves and are kept.
class CompanionCleanup {
public:
    // Has to run before SQLite opens the file, because it notes which companions are absent at
    // that moment.
    explicit CompanionCleanup(const fs::path& file) {
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path companion = file;
            companion += suffix;
            std::error_code ec;
            if (!fs::exists(companion, ec)) created_.push_back(companion);
        }
    }
    ~CompanionCleanup() {
        if (!armed_) return;
        for (const fs::path& companion : created_) {
            std::error_code ec;
            fs::remove(companion, ec);
        }
    }
    CompanionCleanup(const CompanionCleanup&) = delete;
    CompanionCleanup& operator=(const CompanionCleanup&) = delete;
    // Called once the open has succeeded, when the companions are in use by the live connection
    // and must stay.
    void Disarm() { armed_ = false; }

private:
    std::vector<fs::path> created_;
    bool armed_ = true;
};

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version=1;"
    "COMMIT;";

// SQLite never writes a database shorter than its smallest page: a shorter file was cut
// short (or is something else) and is as damaged as any other.
constexpr std::uintmax_t kSmallestStoreBytes = 512;

void RemoveWithCompanions(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path f = file;
        f += suffix;
        fs::remove(f, ec);
    }
}

// A new save is built beside its final name and moved into place whole, so that a process
// killed while creating it leaves no empty or half-made prefs.db behind (which the next
// start would have to refuse as damaged).
std::optional<std::string> CreateStore(const fs::path& file) {
    fs::path fresh = file;
    fresh += ".new";
    RemoveWithCompanions(fresh);
    sqlite3* db = nullptr;
    std::string error;
    int rc =
        sqlite3_open_v2(fresh.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    bool made = rc == SQLITE_OK && Exec(db, "PRAGMA journal_mode=WAL", error) &&
                Exec(db, kCreateSchema, error);
    if (rc != SQLITE_OK) error = DbReason(db);
    // Closing the last connection folds the log into the file and removes it.
    if (sqlite3_close(db) != SQLITE_OK && made) {
        made = false;
        error = "could not close the new file";
    }
    std::error_code ec;
    if (made) {
        fs::rename(fresh, file, ec);
        if (ec) {
            made = false;
            error = ec.message();
        }
    }
    if (!made) {
        RemoveWithCompanions(fresh);
        return error;
    }
    return std::nullopt;
}

}  // namespace

const char* PrefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "?";
}

Result<std::unique_ptr<PrefsStore>> PrefsStore::Open(const fs::path& saveFolder) {
    std::error_code ec;
    fs::create_directories(saveFolder, ec);
    if (ec || !fs::is_directory(saveFolder)) {
        return Error{fmt::format("Cannot open save folder '{}': {}", saveFolder.string(),
                                 ec ? ec.message() : "not a directory")};
    }
    const fs::path file = saveFolder / kFileName;
    auto status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return FileError(file, "not a regular file");
    }
    if (!fs::exists(status)) {
        if (auto problem = CreateStore(file)) return FileError(file, *problem);
    } else if (const auto size = fs::file_size(file, ec); !ec && size < kSmallestStoreBytes) {
        return FileError(file, fmt::format("the file is too short to be a save ({} bytes)", size));
    }

    // Declared before the store so that it runs after the store has closed the file.
    CompanionCleanup cleanup(file);
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    store->filePath_ = file;
    int rc = sqlite3_open_v2(file.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    sqlite3* db = store->db_;
    if (rc != SQLITE_OK) return FileError(file, DbReason(db));
    // Until the file has proved sound, closing must not checkpoint a write-ahead log into
    // it: a damaged save stays byte for byte as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db, "main") == 1) return FileError(file, "the file is read-only");

    // The check runs before anything that writes (the journal mode switch rewrites the
    // header).
    if (auto problem = QuickCheck(db)) return FileError(file, *problem);
    std::string error;
    auto version = UserVersion(db);
    if (!version) return FileError(file, DbReason(db));
    if (*version < 0 || *version > kSchemaVersion) {
        return FileError(file, fmt::format("schema version {} is newer than this build reads ({})",
                                           *version, kSchemaVersion));
    }
    // Some damage (an unknown file format number in the header, say) leaves a file that
    // reads well and refuses every write: a game on it would play on and save nothing. A
    // write of what is there already, rolled back, proves it; taking the write lock alone
    // does not.
    const std::string probe =
        fmt::format("BEGIN IMMEDIATE; PRAGMA user_version={}; ROLLBACK", *version);
    if (!Exec(db, probe.c_str(), error)) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return FileError(file, "the file cannot be written: " + error);
    }

    {
        Statement mode(db, "PRAGMA journal_mode=WAL");
        if (!mode.get() || sqlite3_step(mode.get()) != SQLITE_ROW) {
            return FileError(file, DbReason(db));
        }
        std::string got = ColumnText(mode.get(), 0);
        // A rollback journal is still crash safe, only slower; some file systems lack WAL.
        if (got != "wal") Log::Warning("Save file '{}' uses journal mode {}", file.string(), got);
    }
    if (!Exec(db, "PRAGMA synchronous=NORMAL", error)) return FileError(file, error);
    if (*version == 0) {
        if (!Exec(db, kCreateSchema, error)) {
            if (!sqlite3_get_autocommit(db))
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return FileError(file, error);
        }
    }

    if (sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
                           -1, SQLITE_PREPARE_PERSISTENT, &store->upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                           &store->erase_, nullptr) != SQLITE_OK) {
        return FileError(file, DbReason(db));
    }
    if (!store->Load()) return FileError(file, DbReason(db));

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    cleanup.Disarm();
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore());
}

PrefsStore::~PrefsStore() {
    // The statements have to go first: sqlite3_close refuses to close a connection that still has
    // unfinalized ones. Null pointers are accepted by all three calls.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close(db_);
}

// Returns true only if the rows were read to the end, so an error halfway makes Open fail. A
// single unreadable value is just skipped; its row stays in the file, because nothing marks the
// key as changed.
bool PrefsStore::Load() {
    Statement rows(db_, "SELECT key, type, value FROM prefs");
    if (!rows.get()) return false;
    sqlite3_stmt* s = rows.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = ColumnText(s, 0);
        // The type column tells what was saved and the storage class what the cell really holds; a
        // value loads only when the two fit. The class is asked for before reading, since a
        // conversion could change the answer.
        const int storage = sqlite3_column_type(s, 2);
        std::optional<Value> value;
        switch (sqlite3_column_int(s, 1)) {
            case kStoredInt:
                if (storage == SQLITE_INTEGER) {
                    std::int64_t v = sqlite3_column_int64(s, 2);
                    // Integers are stored in 64 bits. 2147483648 is one above the largest int and
                    // is skipped, not wrapped.
                    if (v >= std::numeric_limits<int>::min() &&
                        v <= std::numeric_limits<int>::max())
                        value = static_cast<int>(v);
                }
                break;
            case kStoredFloat:
                // SQLite turns NaN into NULL.
                if (storage == SQLITE_NULL) {
                    value = std::numeric_limits<float>::quiet_NaN();
                } else if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                    double v = sqlite3_column_double(s, 2);
                    // Infinity passes, but a finite number too large for a float, such as 1e39, is
                    // skipped. An integer cell is accepted too, so 3 loads as 3.0.
                    if (!std::isfinite(v) || std::fabs(v) <= std::numeric_limits<float>::max())
                        value = static_cast<float>(v);
                }
                break;
            case kStoredString:
                if (storage == SQLITE_TEXT || storage == SQLITE_BLOB) value = ColumnText(s, 2);
                break;
            default:
                break;
        }
        if (!value) {
            Log::Warning("Save file '{}': ignoring key '{}', its value is unreadable",
                         filePath_.string(), key);
            continue;
        }
        values_.insert_or_assign(std::move(key), std::move(*value));
    }
    return rc == SQLITE_DONE;
}

template <class T>
const T* PrefsStore::Typed(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (const T* v = std::get_if<T>(&it->second)) return v;
    if (typeWarned_.insert(key).second) {
        const PrefEntry held = *Entry(key);
        constexpr const char* wanted = std::is_same_v<T, int>     ? "an int"
                                       : std::is_same_v<T, float> ? "a float"
                                                                  : "a string";
        Log::Warning("Save: key '{}' holds the {} '{}' where {} is read; treated as absent", key,
                     PrefTypeName(held.type), Shortened(held.text), wanted);
    }
    return nullptr;
}

int PrefsStore::GetInt(const std::string& key, int def) const {
    const int* v = Typed<int>(key);
    return v ? *v : def;
}

float PrefsStore::GetFloat(const std::string& key, float def) const {
    const float* v = Typed<float>(key);
    return v ? *v : def;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& def) const {
    const std::string* v = Typed<std::string>(key);
    return v ? *v : def;
}

std::optional<std::string> PrefsStore::FindString(const std::string& key) const {
    const std::string* v = Typed<std::string>(key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

void PrefsStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PrefsStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PrefsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void PrefsStore::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Bitwise for floats, so that 0 and -0 differ and NaN equals itself.
        const Value& old = it->second;
        bool same = old.index() == value.index() &&
                    (std::holds_alternative<float>(old)
                         ? std::bit_cast<std::uint32_t>(std::get<float>(old)) ==
                               std::bit_cast<std::uint32_t>(std::get<float>(value))
                         : old == value);
        // Games set the same value every frame; that must not rewrite it at every save.
        if (same) return;
        it->second = std::move(value);
        typeWarned_.erase(key);
    } else {
        values_.emplace(key, std::move(value));
    }
    dirty_.insert(key);
}

bool PrefsStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void PrefsStore::DeleteKey(const std::string& key) {
    // Deleting an absent key notes nothing. A key set and deleted between two saves stays noted,
    // and its DELETE then simply matches no row.
    if (values_.erase(key) > 0) dirty_.insert(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    // The flag replaces all earlier notes, and it is set even when the map is empty, so rows that
    // Load skipped are deleted as well. Keys set afterwards are noted in dirty_ again.
    clearAll_ = true;
}

bool PrefsStore::Save() {
    if (!HasUnsavedChanges()) return true;
    if (db_) {
        std::string error;
        if (!WriteChanges(error)) {
            // Some errors make SQLite roll back by itself, so ROLLBACK is sent only while a
            // transaction is still open. The notes are kept, and the next Save tries the same
            // changes again.
            if (!sqlite3_get_autocommit(db_)) {
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            Log::Error("Could not save preferences to '{}': {}", filePath_.string(),
                       OneLine(error));
            return false;
        }
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

// On failure this returns with the transaction possibly open and leaves the rollback to Save.
bool PrefsStore::WriteChanges(std::string& error) {
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through the changes.
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) return false;
    // The clear has to precede the keys: DeleteAll followed by SetInt("a", 1) must leave exactly
    // one row.
    if (clearAll_ && !Exec(db_, "DELETE FROM prefs", error)) return false;
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        // A noted key that is no longer in the map was deleted, so its row is erased.
        sqlite3_stmt* s = it != values_.end() ? upsert_ : erase_;
        // SQLITE_STATIC means SQLite does not copy the bytes. They belong to dirty_ and values_,
        // which must not change until the bindings are cleared below.
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != values_.end()) {
            std::visit(Overloaded{
                           [s](int v) {
                               sqlite3_bind_int(s, 2, kStoredInt);
                               sqlite3_bind_int64(s, 3, v);
                           },
                           [s](float v) {
                               sqlite3_bind_int(s, 2, kStoredFloat);
                               if (std::isnan(v)) {
                                   // Load turns this NULL back into NaN because the type column
                                   // says float.
                                   sqlite3_bind_null(s, 3);
                               } else {
                                   // Every float fits a double exactly, so narrowing it in Load
                                   // gives the same value back.
                                   sqlite3_bind_double(s, 3, static_cast<double>(v));
                               }
                           },
                           [s](const std::string& v) {
                               sqlite3_bind_int(s, 2, kStoredString);
                               sqlite3_bind_text(s, 3, v.data(), static_cast<int>(v.size()),
                                                 SQLITE_STATIC);
                           },
                       },
                       it->second);
        }
        const bool done = sqlite3_step(s) == SQLITE_DONE;
        // The message is copied before the reset below can replace it. Reset and clearing run
        // after a failure too, so that the statement can be used again by the next Save.
        if (!done) error = sqlite3_errmsg(db_);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (!done) return false;
    }
    return Exec(db_, "COMMIT", error);
}

// Gives the value as text together with its type, or nullopt for an absent key.
std::optional<PrefEntry> PrefsStore::Entry(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return std::visit(Overloaded{
                          [&](int v) {
                              return PrefEntry{key, PrefType::Int, IntText(v)};
                          },
                          [&](float v) {
                              return PrefEntry{key, PrefType::Float, FloatText(v)};
                          },
                          [&](const std::string& v) {
                              return PrefEntry{key, PrefType::String, v};
                          },
                      },
                      it->second);
}

std::vector<PrefEntry> PrefsStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    // The dereference cannot hit an empty result, because each key comes from the map that Entry
    // searches.
    for (const auto& [key, value] : values_) entries.push_back(*Entry(key));
    // Keys compare byte by byte, so "B" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return entries;
}

}  // namespace bistro::platform

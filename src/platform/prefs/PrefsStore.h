#pragma once
// The preference store: a flat map from string keys to int, float or string values that
// survives restarts. Reads and writes touch only memory; Save() writes what changed since
// the previous Save to `prefs.db` (SQLite, WAL) in one transaction, so killing the
// process at any moment leaves either the previous or the new batch, never a mix.
// Keys and values are stored byte for byte. Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/core/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bistro::platform {

enum class PrefType { Int, Float, String };
// "int", "float" or "string", as `bistro prefs` prints them.
const char* PrefTypeName(PrefType type);

struct PrefEntry {
    std::string key;
    PrefType type;
    // Ints in decimal, floats in their shortest text that reads back to the same float
    // ("inf", "-inf", "nan" included), strings as they are.
    std::string text;
};

class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.db";
    static constexpr int kSchemaVersion = 1;

    // Creates the folder if missing and opens (or creates) saveFolder/prefs.db. The error
    // is one line naming the path and the reason. A file that fails to open is left
    // exactly as it was, so a damaged save is never silently replaced by a new one.
    static Result<std::unique_ptr<PrefsStore>> Open(const std::filesystem::path& saveFolder);
    // No file behind it; Save succeeds and writes nothing.
    static std::unique_ptr<PrefsStore> InMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // A key that is absent or holds another type reads as the default. A value of another
    // type is a damaged save or a hand edit: the first such read of a key logs one warning
    // naming the key and its value, and the value stays in the file until the game sets one.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    // The string under key; none when the key is absent or holds another type (with the
    // warning above), for the callers that tell "never saved" from an empty text.
    std::optional<std::string> FindString(const std::string& key) const;

    // Setting a key replaces its value and its type.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the keys set or deleted since the last successful Save. On failure logs one
    // error line, keeps every change pending (a later Save retries) and returns false.
    // Changes not saved are lost when the store is destroyed.
    bool Save();
    bool HasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }

    std::optional<PrefEntry> Entry(const std::string& key) const;
    // Every key, sorted by key bytes.
    std::vector<PrefEntry> Entries() const;
    // The database file; empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return filePath_; }

private:
    using Value = std::variant<int, float, std::string>;

    PrefsStore() = default;
    void Set(const std::string& key, Value value);
    // The value under key when it is a T; nullptr otherwise, with the warning above.
    template <class T>
    const T* Typed(const std::string& key) const;
    bool Load();
    bool WriteChanges(std::string& error);

    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> dirty_;
    // Keys whose wrong-typed value has been reported once already.
    mutable std::unordered_set<std::string> typeWarned_;
    // DeleteAll since the last Save: the next Save empties the table first.
    bool clearAll_ = false;

    std::filesystem::path filePath_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

}  // namespace bistro::platform
